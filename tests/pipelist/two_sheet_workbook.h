#pragma once

// A workbook as an engineer keeps a pipe list in one: the list on a sheet of its own name with a
// bold, frozen header, column widths, a formula and a formatted merged row under the list; a
// second sheet «Исходные данные» with the customer, a merged cell and a formula reading the list;
// styles, shared strings and a calculation chain naming both formulas. Made part by part, so a
// test knows every byte of it.
#include <zip.h>

#include <QString>
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "../batch/workbook_fixture.h"

namespace pipelist_test {

inline const std::string kMain = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
inline const std::string kRelations = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
inline const std::string kPackage = "http://schemas.openxmlformats.org/package/2006/";

inline const std::string kListSheet = "xl/worksheets/sheet1.xml";
inline const std::string kCalcChain = "xl/calcChain.xml";

// The calculation chain: the list's formula H3 (sheet 1) and the customer sheet's B2 (sheet 2).
inline const std::string kBothFormulas = "<c r=\"H3\" i=\"1\"/><c r=\"B2\" i=\"2\"/>";

inline batch_test::WorkbookParts TwoSheetWorkbook(const std::string& chain = kBothFormulas) {
  const std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n";
  const std::string type = "application/vnd.openxmlformats-officedocument.spreadsheetml.";
  // Header texts are shared strings, as spreadsheet programs keep them.
  const std::vector<std::string> shared = {
      "section",          "mode",         "pipe",         "indoor", "air_temp",
      "pipe_diameter_mm", "coolant_temp", "long_service", "A-1",    "B-2"};
  std::string strings = xml + "<sst xmlns=\"" + kMain + "\" count=\"10\" uniqueCount=\"10\">";
  for (const std::string& text : shared) strings += "<si><t>" + text + "</t></si>";
  strings += "</sst>";
  std::string header = "<row r=\"1\" spans=\"1:8\" s=\"1\" customFormat=\"1\">";
  for (int i = 0; i < 8; ++i) {
    header += "<c r=\"" + batch_test::ColumnLetters(static_cast<std::size_t>(i)) + "1\" s=\"1\" t=\"s\"><v>" +
              std::to_string(i) + "</v></c>";
  }
  header += "</row>";
  const std::string list =
      xml + "<worksheet xmlns=\"" + kMain + "\" xmlns:r=\"" + kRelations +
      "\"><dimension ref=\"A1:H10\"/><sheetViews><sheetView tabSelected=\"1\" workbookViewId=\"0\">"
      "<pane ySplit=\"1\" topLeftCell=\"A2\" activePane=\"bottomLeft\" "
      "state=\"frozen\"/></sheetView></sheetViews>"
      "<cols><col min=\"1\" max=\"1\" width=\"24\" customWidth=\"1\"/></cols><sheetData>" +
      header +
      "<row r=\"2\"><c r=\"A2\" t=\"s\"><v>8</v></c><c r=\"B2\"><v>1</v></c><c r=\"C2\"><v>1</v></c>"
      "<c r=\"D2\"><v>0</v></c><c r=\"E2\"><v>20</v></c><c r=\"F2\"><v>108</v></c><c r=\"G2\"><v>350</v></c>"
      "<c r=\"H2\"><v>0</v></c></row>"
      "<row r=\"3\"><c r=\"A3\" t=\"s\"><v>9</v></c><c r=\"B3\"><v>1</v></c><c r=\"C3\"><v>1</v></c>"
      "<c r=\"D3\"><v>0</v></c><c r=\"E3\"><v>20</v></c><c r=\"F3\"><v>108</v></c><c r=\"G3\"><v>150</v></c>"
      "<c r=\"H3\"><f>H2*1</f><v>0</v></c></row>"
      "<row r=\"10\" ht=\"30\" customHeight=\"1\"><c r=\"A10\" s=\"1\"/></row>"
      "</sheetData><mergeCells count=\"1\"><mergeCell ref=\"A10:C10\"/></mergeCells>"
      "<pageMargins left=\"0.7\" right=\"0.7\" top=\"0.75\" bottom=\"0.75\" header=\"0.3\" footer=\"0.3\"/>"
      "</worksheet>";
  const std::string customer =
      xml + "<worksheet xmlns=\"" + kMain +
      "\"><sheetData><row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>Заказчик</t></is></c>"
      "<c r=\"B1\" t=\"inlineStr\"><is><t>ООО «Теплосеть», договор 12/7</t></is></c></row>"
      "<row r=\"2\"><c r=\"A2\" t=\"inlineStr\"><is><t>Диаметр ввода</t></is></c>"
      "<c r=\"B2\"><f>'Трубы'!F2</f><v>108</v></c></row></sheetData>"
      "<mergeCells count=\"1\"><mergeCell ref=\"B1:D1\"/></mergeCells></worksheet>";
  const std::string styles =
      xml + "<styleSheet xmlns=\"" + kMain +
      "\"><fonts count=\"2\"><font><sz val=\"11\"/><name val=\"Calibri\"/></font><font><b/><sz val=\"11\"/>"
      "<name val=\"Calibri\"/></font></fonts><fills count=\"1\"><fill><patternFill "
      "patternType=\"none\"/></fill>"
      "</fills><borders count=\"1\"><border/></borders><cellStyleXfs count=\"1\"><xf/></cellStyleXfs>"
      "<cellXfs count=\"2\"><xf/><xf fontId=\"1\" applyFont=\"1\"/></cellXfs></styleSheet>";
  const auto relation = [](const char* id, const char* kind, const char* target) {
    return std::string("<Relationship Id=\"") + id + "\" Type=\"" + kRelations + "/" + kind + "\" Target=\"" +
           target + "\"/>";
  };
  const auto override = [&type](const char* part, const char* kind) {
    return std::string("<Override PartName=\"") + part + "\" ContentType=\"" + type + kind + "\"/>";
  };
  return {
      {"[Content_Types].xml", xml + "<Types xmlns=\"" + kPackage + "content-types\">" +
                                  "<Default Extension=\"rels\" "
                                  "ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
                                  "<Default Extension=\"xml\" ContentType=\"application/xml\"/>" +
                                  override("/xl/workbook.xml", "sheet.main+xml") +
                                  override("/xl/worksheets/sheet1.xml", "worksheet+xml") +
                                  override("/xl/worksheets/sheet2.xml", "worksheet+xml") +
                                  override("/xl/styles.xml", "styles+xml") +
                                  override("/xl/sharedStrings.xml", "sharedStrings+xml") +
                                  override("/xl/calcChain.xml", "calcChain+xml") + "</Types>"},
      {"_rels/.rels", xml + "<Relationships xmlns=\"" + kPackage + "relationships\">" +
                          relation("rId1", "officeDocument", "xl/workbook.xml") + "</Relationships>"},
      {"xl/workbook.xml", xml + "<workbook xmlns=\"" + kMain + "\" xmlns:r=\"" + kRelations +
                              "\"><sheets><sheet name=\"Трубы\" sheetId=\"1\" r:id=\"rId1\"/>"
                              "<sheet name=\"Исходные данные\" sheetId=\"2\" r:id=\"rId2\"/></sheets>"
                              "<definedNames><definedName name=\"Ввод\">'Исходные данные'!$B$2</definedName>"
                              "</definedNames><calcPr calcId=\"191029\"/></workbook>"},
      {"xl/_rels/workbook.xml.rels", xml + "<Relationships xmlns=\"" + kPackage + "relationships\">" +
                                         relation("rId1", "worksheet", "worksheets/sheet1.xml") +
                                         relation("rId2", "worksheet", "worksheets/sheet2.xml") +
                                         relation("rId3", "styles", "styles.xml") +
                                         relation("rId4", "sharedStrings", "sharedStrings.xml") +
                                         relation("rId5", "calcChain", "calcChain.xml") + "</Relationships>"},
      {kListSheet, list},
      {"xl/worksheets/sheet2.xml", customer},
      {"xl/styles.xml", styles},
      {"xl/sharedStrings.xml", strings},
      {kCalcChain, xml + "<calcChain xmlns=\"" + kMain + "\">" + chain + "</calcChain>"},
  };
}

struct ArchiveEntry {
  std::string name;
  std::string bytes;
  std::uint32_t crc = 0;
  std::uint64_t compressedSize = 0;
};

// Every entry of the archive in its order, with its bytes and how it is stored.
inline std::vector<ArchiveEntry> EntriesOf(const QString& path) {
  std::vector<ArchiveEntry> entries;
  int error = 0;
  zip_t* archive = zip_open(path.toLocal8Bit().constData(), ZIP_RDONLY | ZIP_CHECKCONS, &error);
  if (archive == nullptr) {
    ADD_FAILURE() << "not an archive: " << path.toStdString();
    return entries;
  }
  for (zip_int64_t i = 0; i < zip_get_num_entries(archive, 0); ++i) {
    const auto index = static_cast<zip_uint64_t>(i);
    zip_stat_t stat;
    zip_stat_index(archive, index, 0, &stat);
    ArchiveEntry entry{stat.name, std::string(stat.size, '\0'), stat.crc, stat.comp_size};
    zip_file_t* file = zip_fopen_index(archive, index, 0);
    if (file == nullptr ||
        zip_fread(file, entry.bytes.data(), entry.bytes.size()) != static_cast<zip_int64_t>(stat.size))
      ADD_FAILURE() << "cannot read " << entry.name;
    if (file != nullptr) zip_fclose(file);
    entries.push_back(std::move(entry));
  }
  zip_discard(archive);
  return entries;
}

inline const ArchiveEntry* EntryNamed(const std::vector<ArchiveEntry>& entries, const std::string& name) {
  for (const ArchiveEntry& entry : entries) {
    if (entry.name == name) return &entry;
  }
  return nullptr;
}

inline const std::string kWorkbookPart = "xl/workbook.xml";

// The workbook part as a save leaves it: asking for its formulas to be calculated on opening,
// in its calculation settings, or in new ones where it had none (before an extLst).
inline std::string AskingForCalculation(std::string workbook) {
  const std::size_t settings = workbook.find("<calcPr");
  if (settings != std::string::npos) {
    if (workbook.find("fullCalcOnLoad=\"1\"", settings) != std::string::npos) return workbook;
    return workbook.insert(workbook.find_first_of("/>", settings), " fullCalcOnLoad=\"1\"");
  }
  const std::size_t extensions = workbook.find("<extLst");
  return workbook.insert(extensions != std::string::npos ? extensions : workbook.find("</workbook>"),
                         "<calcPr fullCalcOnLoad=\"1\"/>");
}

// Every entry but those named changed is carried over: in the same order, stored the same (its
// checksum and compressed size) and holding the same bytes; and there is no other entry. The
// workbook part only asks for its formulas to be calculated on opening.
inline void ExpectCarriedOver(const std::vector<ArchiveEntry>& before, const std::vector<ArchiveEntry>& after,
                              const std::vector<std::string>& changed) {
  const auto isChanged = [&changed](const std::string& name) {
    return std::find(changed.begin(), changed.end(), name) != changed.end();
  };
  std::vector<std::string> namesBefore;
  std::vector<std::string> namesAfter;
  for (const ArchiveEntry& entry : before) namesBefore.push_back(entry.name);
  for (const ArchiveEntry& entry : after) namesAfter.push_back(entry.name);
  for (const ArchiveEntry& entry : before) {
    SCOPED_TRACE(entry.name);
    const ArchiveEntry* now = EntryNamed(after, entry.name);
    if (isChanged(entry.name)) continue;
    ASSERT_NE(now, nullptr);
    if (entry.name == kWorkbookPart) {
      EXPECT_EQ(now->bytes, AskingForCalculation(entry.bytes));
      continue;
    }
    EXPECT_EQ(now->bytes, entry.bytes);
    EXPECT_EQ(now->crc, entry.crc);
    EXPECT_EQ(now->compressedSize, entry.compressedSize);
  }
  std::erase_if(namesBefore, isChanged);
  std::erase_if(namesAfter, isChanged);
  EXPECT_EQ(namesAfter, namesBefore);
}

}  // namespace pipelist_test
