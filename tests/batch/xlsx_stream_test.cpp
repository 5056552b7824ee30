// The first worksheet is parsed as it is read, 64 KiB of the part at a time: a text may be cut
// by a block's end anywhere, even inside a letter, and must read whole.
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "batch/xlsx_reader.h"
#include "workbook_fixture.h"

namespace {

using namespace batch_test;

constexpr std::size_t kBlock = 65536;  // what the reader takes of a part at a time

struct SheetRead {
  std::vector<std::vector<std::string>> rows;
  std::string note;
  std::string error;
  std::string errorRussian;
};

SheetRead ReadSheet(const std::string& sheetXml) {
  SheetRead read;
  const int descriptor = FileOfBytes(ZipBytes(WorkbookOf(sheetXml)));
  XlsxReader reader;
  Fault opening;
  if (descriptor < 0 || !reader.Open(descriptor, opening)) {
    read.error = opening.english;
    read.errorRussian = opening.russian;
    if (descriptor >= 0) ::close(descriptor);
    return read;
  }
  InputRecord record;
  while (reader.Next(record)) {
    if (std::string note = reader.TakeNote(); !note.empty()) read.note = note;
    read.rows.emplace_back();
    for (const InputCell& cell : record.cells) read.rows.back().push_back(cell.text);
  }
  read.error = reader.Error().english;
  read.errorRussian = reader.Error().russian;
  ::close(descriptor);
  return read;
}

// A sheet of one text cell whose text starts `shift` bytes after a block's end minus `before`:
// the letters of the text are cut by the end of the first block where the case says.
std::string SheetWithTextAt(std::size_t before, const std::string& text) {
  const std::string start = WorksheetXml("<row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>");
  const std::size_t prefix = start.find("</sheetData>");
  std::string xml = start.substr(0, prefix);
  // Pad with blanks inside the text element up to the cut, then the text, then the rest.
  xml += std::string(kBlock - before - xml.size(), ' ');
  xml += text + "</t></is></c></row></sheetData></worksheet>";
  return xml;
}

TEST(WorkbookStream, TextsCutByTheEndOfABlockReadWhole) {
  const std::string ya = "\xD0\xAF";               // Я, two bytes
  const std::string euro = "\xE2\x82\xAC";         // €, three bytes
  const std::string clef = "\xF0\x9D\x84\x9E";     // 𝄞, four bytes
  const std::string replacement = "\xEF\xBF\xBD";  // what a byte that is not UTF-8 reads as
  struct Case {
    const char* name;
    std::size_t before;  // bytes of the text before the block's end
    std::string text;
    std::string expected;
    bool noted;
  };
  const std::vector<Case> cases = {
      {"a two-byte letter cut in half", 1, ya + ya, ya + ya, false},
      {"a three-byte letter cut after its first byte", 1, euro + "x", euro + "x", false},
      {"a three-byte letter cut after its second byte", 2, euro + "x", euro + "x", false},
      {"a four-byte letter cut after its third byte", 3, clef + "x", clef + "x", false},
      {"a letter ending at the block's end", 2, ya + "x", ya + "x", false},
      // A lead byte whose sequence never comes is one byte that is not UTF-8, wherever it is cut.
      {"a lead byte cut off from nothing", 1, "\xD0x", replacement + "x", true},
      {"a three-byte lead with one follower, then text", 2, "\xE2\x82x", replacement + replacement + "x", true},
      {"a stray follower at the block's end", 1, "\x82x", replacement + "x", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const SheetRead read = ReadSheet(SheetWithTextAt(c.before, c.text));
    ASSERT_EQ(read.error, "");
    ASSERT_EQ(read.rows.size(), 1u);
    ASSERT_EQ(read.rows[0].size(), 1u);
    // The blanks before the text are part of it, as a spreadsheet would keep them.
    const std::string& cell = read.rows[0][0];
    ASSERT_GE(cell.size(), c.expected.size());
    EXPECT_EQ(cell.substr(cell.size() - c.expected.size()), c.expected);
    EXPECT_EQ(cell.find_first_not_of(' '), cell.size() - c.expected.size());
    EXPECT_EQ(read.note.empty(), !c.noted) << read.note;
  }
}

TEST(WorkbookStream, RowsComeOneAtATimeAndAFaultStopsWhereItStands) {
  std::string rows;
  for (int r = 1; r <= 3000; ++r) {
    rows += "<row r=\"" + std::to_string(r) + "\"><c r=\"A" + std::to_string(r) + "\"><v>" + std::to_string(r) +
            "</v></c></row>";
  }
  // Whole: every row in order, across many blocks.
  const SheetRead whole = ReadSheet(WorksheetXml(rows));
  ASSERT_EQ(whole.error, "");
  ASSERT_EQ(whole.rows.size(), 3000u);
  EXPECT_EQ(whole.rows[2999][0], "3000");

  // Broken after them: the rows before the fault are read, then the reason.
  const SheetRead broken = ReadSheet(WorksheetXml(rows + "<row r=\"3001\"><c r=\"A3001\"><v>1</w></c></row>"));
  EXPECT_EQ(broken.rows.size(), 3000u);
  EXPECT_EQ(broken.error.rfind("the first worksheet cannot be read: mismatched tag (line 1, column ", 0), 0)
      << broken.error;
  EXPECT_EQ(broken.errorRussian.rfind(
                "не читается первый лист: ошибка в XML: mismatched tag (строка 1, позиция ", 0),
            0)
      << broken.errorRussian;

  // A UTF-16 sheet, as the format allows, reads as the same rows.
  std::string utf8 = WorksheetXml("<row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>Я</t></is></c></row>");
  utf8.replace(utf8.find("UTF-8"), 5, "UTF-16");
  std::string utf16 = "\xFF\xFE";
  for (std::size_t i = 0; i < utf8.size();) {
    // The sheet's letters are ASCII but for Я (U+042F).
    if (utf8.compare(i, 2, "\xD0\xAF") == 0) {
      utf16 += std::string("\x2F\x04", 2);
      i += 2;
    } else {
      utf16 += utf8[i++];
      utf16 += '\0';
    }
  }
  const SheetRead wide = ReadSheet(utf16);
  ASSERT_EQ(wide.error, "");
  ASSERT_EQ(wide.rows.size(), 1u);
  EXPECT_EQ(wide.rows[0][0], "Я");
}

}  // namespace
