#include "workbook_sheet_writer.h"

#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <optional>
#include <pugixml.hpp>
#include <set>
#include <sstream>
#include <string_view>

#include "archive_parts.h"
#include "batch_row.h"
#include "cell_reference.h"
#include "xlsx_reader.h"
#include "xlsx_writer.h"
#include "xml_stream.h"

namespace {

// Everything a part holds is kept, down to the blanks between elements and a <t> of one space.
constexpr unsigned kWholePart = pugi::parse_full | pugi::parse_ws_pcdata;
constexpr std::string_view kWorkbookPart = "xl/workbook.xml";
constexpr std::string_view kRelationshipsPart = "xl/_rels/workbook.xml.rels";
constexpr std::string_view kContentTypesPart = "[Content_Types].xml";

pugi::xml_node ChildNamed(pugi::xml_node node, std::string_view name) {
  for (pugi::xml_node child : node.children()) {
    if (child.type() == pugi::node_element && LocalName(child.name()) == name) return child;
  }
  return {};
}

pugi::xml_attribute AttributeNamed(pugi::xml_node node, std::string_view name) {
  for (pugi::xml_attribute attribute : node.attributes()) {
    if (LocalName(attribute.name()) == name) return attribute;
  }
  return {};
}

void SetAttribute(pugi::xml_node node, const char* name, const std::string& value) {
  pugi::xml_attribute attribute = node.attribute(name);
  if (!attribute) attribute = node.append_attribute(name);
  attribute.set_value(value.c_str());
}

// The elements a workbook may hold after its calculation settings, in the order the format gives.
constexpr std::array<std::string_view, 9> kAfterCalculationSettings = {
    "oleSize",       "customWorkbookViews", "pivotCaches",       "smartTagPr", "smartTagTypes",
    "webPublishing", "fileRecoveryPr",      "webPublishObjects", "extLst"};

std::optional<std::int64_t> RowNumber(std::string_view text) {
  std::int64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size() || value < 1)
    return std::nullopt;
  return value;
}

// A number as a cell's <v> holds it: the shortest text that reads back as the same double.
std::string NumberXml(double value) {
  char text[64];
  const auto written = std::to_chars(text, text + sizeof text, value);
  return std::string(text, written.ptr);
}

// A text as a cell takes it (WorkbookCellText), the control characters XML has no place for as
// U+FFFD.
std::string SheetText(std::string_view text) {
  std::string scratch;
  const std::string_view cell = WorkbookCellText(text, scratch);
  std::string out;
  out.reserve(cell.size());
  for (const char c : cell) {
    if (static_cast<unsigned char>(c) < 0x20 && c != '\t' && c != '\n') {
      out += "\xEF\xBF\xBD";
    } else {
      out += c;
    }
  }
  return out;
}

bool NeedsPreserve(std::string_view text) {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n'; };
  return !text.empty() &&
         (blank(text.front()) || blank(text.back()) || text.find('\n') != std::string_view::npos);
}

std::string Serialized(const pugi::xml_document& document) {
  std::ostringstream out;
  document.save(out, "", pugi::format_raw, pugi::encoding_utf8);
  return std::move(out).str();
}

// Where a part's root element starts: after its declaration, comments and blanks.
std::size_t RootStart(std::string_view text) {
  std::size_t at = text.find('<');
  while (at != std::string_view::npos && at + 1 < text.size() && (text[at + 1] == '?' || text[at + 1] == '!')) {
    at = text.find('<', at + 1);
  }
  return at == std::string_view::npos ? text.size() : at;
}

// The document written again under the original's own prolog, its declaration and the blanks
// after it as they were.
std::string SerializedUnderProlog(const pugi::xml_document& document, std::string_view original) {
  const std::string written = Serialized(document);
  return std::string(original.substr(0, RootStart(original))) + written.substr(RootStart(written));
}

Fault NotWellFormed(const std::string& part) {
  return {"the part " + part + " is not well-formed XML", "часть " + part + " — не правильный XML"};
}

Fault ArchiveFault(zip_error_t* why) {
  const std::string text = zip_error_strerror(why);
  return {"the workbook's archive cannot be rewritten: " + text, "архив книги не переписывается: " + text};
}

}  // namespace

struct WorkbookSheetWriter::Sheet {
  ~Sheet() {
    if (archive != nullptr) zip_discard(archive);
    if (source != nullptr) zip_source_free(source);
  }

  std::string Name(const char* local) const { return prefix + local; }
  // The row's cells by column: as their references say, or one after another where they say none.
  std::map<long, pugi::xml_node> CellsOf(pugi::xml_node row) const;
  // Whether the reader found any text in the row.
  bool RowHasText(std::int64_t row) const;
  bool Replace(const std::string& part, const std::string& bytes, Fault& error);
  bool Delete(const std::string& part, Fault& error);
  // The calculation chain without the cells of this sheet that hold no formula any more.
  bool MendCalcChain(const std::set<std::string>& formulas, Fault& error);
  // Formulas anywhere in the workbook may read the list, and the values the file keeps for them
  // are the old list's: the workbook asks a spreadsheet program to calculate it all on opening.
  bool AskForCalculationOnOpening(Fault& error);
  bool DropFromIndex(const std::string& part, const char* element, const char* attribute,
                     const std::string& value, std::string& kept, Fault& error);

  // Opening, step by step: the list's texts as read, the archive over the file's bytes, the
  // sheet's part and its calculation chain, and the new rows part beside the old.
  bool ReadListTexts(int descriptor, Fault& error);
  bool OpenArchive(Fault& error);
  bool LoadParts(Fault& error);
  void StartNewRows();
  // Finishing: the rows kept below the list, the formulas and dimension mended (returns the
  // cells still holding a formula), and the archive closed into the written bytes.
  void KeepFormatRowsBelow();
  std::set<std::string> MendFormulasAndDimension();
  bool CloseInto(std::string& written, Fault& error);

  std::string bytes;  // the workbook as read
  zip_source_t* source = nullptr;
  zip_t* archive = nullptr;
  std::unique_ptr<ArchiveParts> parts;
  XlsxReader::SheetPlace place;
  std::map<std::int64_t, std::vector<std::string>> texts;  // each row's cells as the reader read them
  std::int64_t headerRow = 1;
  std::int64_t nextRow = 1;

  pugi::xml_document document;
  pugi::xml_document chain;     // the calculation chain, where hasChain
  pugi::xml_document workbook;  // the workbook part, its sheets and settings
  std::string workbookText;     // the same as read
  bool hasChain = false;
  pugi::xml_node oldData;
  pugi::xml_node newData;
  std::string prefix;  // the namespace prefix of the sheet's elements, with its colon
  std::map<std::int64_t, pugi::xml_node> oldRows;

  // The new parts, alive until the archive is written.
  std::map<std::string, std::string> replaced;
};

std::map<long, pugi::xml_node> WorkbookSheetWriter::Sheet::CellsOf(pugi::xml_node row) const {
  std::map<long, pugi::xml_node> cells;
  long next = 0;
  for (pugi::xml_node cell : row.children()) {
    if (cell.type() != pugi::node_element || LocalName(cell.name()) != "c") continue;
    const pugi::xml_attribute reference = AttributeNamed(cell, "r");
    const long column = reference ? ReferenceColumn(reference.value()) : next;
    if (column < 0) continue;
    cells.emplace(column, cell);
    next = column + 1;
  }
  return cells;
}

bool WorkbookSheetWriter::Sheet::RowHasText(std::int64_t row) const {
  const auto found = texts.find(row);
  if (found == texts.end()) return false;
  for (const std::string& text : found->second) {
    if (!text.empty()) return true;
  }
  return false;
}

bool WorkbookSheetWriter::Sheet::Replace(const std::string& part, const std::string& partBytes,
                                         Fault& error) {
  const std::string& kept = replaced[part] = partBytes;
  const zip_int64_t index = zip_name_locate(archive, part.c_str(), 0);
  zip_source_t* data = zip_source_buffer(archive, kept.data(), kept.size(), 0);
  if (index < 0 || data == nullptr) {
    if (data != nullptr) zip_source_free(data);
    error = ArchiveFault(zip_get_error(archive));
    return false;
  }
  if (zip_file_replace(archive, static_cast<zip_uint64_t>(index), data, 0) != 0) {
    zip_source_free(data);
    error = ArchiveFault(zip_get_error(archive));
    return false;
  }
  return true;
}

bool WorkbookSheetWriter::Sheet::Delete(const std::string& part, Fault& error) {
  const zip_int64_t index = zip_name_locate(archive, part.c_str(), 0);
  if (index < 0 || zip_delete(archive, static_cast<zip_uint64_t>(index)) != 0) {
    error = ArchiveFault(zip_get_error(archive));
    return false;
  }
  return true;
}

// Removes from an index part (the relationships, the content types) the element whose attribute
// ends with value.
bool WorkbookSheetWriter::Sheet::DropFromIndex(const std::string& part, const char* element,
                                               const char* attribute, const std::string& value,
                                               std::string& kept, Fault& error) {
  std::string text;
  if (!parts->Read(part, text, error)) return false;
  pugi::xml_document index;
  if (!index.load_buffer(text.data(), text.size(), kWholePart)) {
    error = NotWellFormed(part);
    return false;
  }
  pugi::xml_node root = index.document_element();
  for (pugi::xml_node child = root.first_child(); child;) {
    const pugi::xml_node next = child.next_sibling();
    if (child.type() == pugi::node_element && LocalName(child.name()) == element &&
        std::string_view(AttributeNamed(child, attribute).value()).ends_with(value)) {
      root.remove_child(child);
    }
    child = next;
  }
  kept = Serialized(index);
  return true;
}

bool WorkbookSheetWriter::Sheet::MendCalcChain(const std::set<std::string>& formulas, Fault& error) {
  const std::string& part = place.calcChainPart;
  if (!hasChain) return true;
  // An entry without a sheet is of the sheet of the entry before it.
  pugi::xml_node root = chain.document_element();
  std::vector<pugi::xml_node> stale;
  std::vector<std::pair<pugi::xml_node, std::string>> entries;
  std::string sheetOf = "1";
  for (pugi::xml_node entry : root.children()) {
    if (entry.type() != pugi::node_element || LocalName(entry.name()) != "c") continue;
    if (const pugi::xml_attribute sheet = AttributeNamed(entry, "i")) sheetOf = sheet.value();
    entries.emplace_back(entry, sheetOf);
    if (sheetOf == place.sheetId && !formulas.contains(AttributeNamed(entry, "r").value()))
      stale.push_back(entry);
  }
  if (stale.empty()) return true;
  if (stale.size() < entries.size()) {
    // Every entry left names its sheet: the one that named it for those after may be gone.
    for (const auto& [entry, sheet] : entries) SetAttribute(entry, "i", sheet);
    for (pugi::xml_node entry : stale) root.remove_child(entry);
    return Replace(part, Serialized(chain), error);
  }
  // A chain of no cells is no chain: it goes, with the workbook's mentions of it.
  std::string relationships;
  std::string types;
  return Delete(part, error) &&
         DropFromIndex(std::string(kRelationshipsPart), "Relationship", "Type", "/calcChain", relationships,
                       error) &&
         Replace(std::string(kRelationshipsPart), relationships, error) &&
         DropFromIndex(std::string(kContentTypesPart), "Override", "PartName", "/" + part, types, error) &&
         Replace(std::string(kContentTypesPart), types, error);
}

bool WorkbookSheetWriter::Sheet::AskForCalculationOnOpening(Fault& error) {
  pugi::xml_node root = workbook.document_element();
  pugi::xml_node settings = ChildNamed(root, "calcPr");
  if (!settings) {
    const std::string_view rootName = root.name();
    const std::string name = std::string(rootName.substr(0, rootName.size() - LocalName(rootName).size())) + "calcPr";
    pugi::xml_node next;
    for (pugi::xml_node child : root.children()) {
      if (child.type() != pugi::node_element) continue;
      if (std::find(kAfterCalculationSettings.begin(), kAfterCalculationSettings.end(), LocalName(child.name())) !=
          kAfterCalculationSettings.end()) {
        next = child;
        break;
      }
    }
    settings = next ? root.insert_child_before(name.c_str(), next) : root.append_child(name.c_str());
  }
  const std::string_view asked = AttributeNamed(settings, "fullCalcOnLoad").value();
  if (asked == "1" || asked == "true") return true;
  SetAttribute(settings, "fullCalcOnLoad", "1");
  return Replace(std::string(kWorkbookPart), SerializedUnderProlog(workbook, workbookText), error);
}

WorkbookSheetWriter::WorkbookSheetWriter() : sheet_(std::make_unique<Sheet>()) {}
WorkbookSheetWriter::~WorkbookSheetWriter() = default;

namespace {

// A regular file no larger than a workbook may be; false with the reason.
bool CheckWorkbookFile(int descriptor, struct stat& status, Fault& error) {
  if (::fstat(descriptor, &status) != 0) {
    error = SystemFault(errno);
    return false;
  }
  if (!S_ISREG(status.st_mode)) {
    error = {"not a regular file", "это не обычный файл"};
    return false;
  }
  if (static_cast<std::uint64_t>(status.st_size) > XlsxReader::kLargestWorkbook) {
    const std::string most = std::to_string(XlsxReader::kLargestWorkbook >> 20);
    error = {"the workbook is larger than " + most + " MiB, the most a workbook may hold here",
             "книга больше " + most + " МиБ — больше, чем здесь допускается"};
    return false;
  }
  return true;
}

// The whole file into bytes, from its start whatever the descriptor's position.
bool ReadWhole(int descriptor, std::string& bytes, Fault& error) {
  std::size_t got = 0;
  while (got < bytes.size()) {
    const ssize_t read = ::pread(descriptor, bytes.data() + got, bytes.size() - got, static_cast<off_t>(got));
    if (read < 0 && errno == EINTR) continue;
    if (read <= 0) {
      error = read < 0 ? SystemFault(errno) : Fault{"the workbook got shorter while read", "книга укоротилась при чтении"};
      return false;
    }
    got += static_cast<std::size_t>(read);
  }
  return true;
}

}  // namespace

bool WorkbookSheetWriter::Sheet::ReadListTexts(int descriptor, Fault& error) {
  // The list's cells as the list read them: a cell that still says the same is kept whole.
  XlsxReader reader;
  if (!reader.Open(descriptor, error)) return false;
  place = reader.Place();
  InputRecord record;
  bool haveHeader = false;
  while (reader.Next(record)) {
    if (!haveHeader && !IsBlankRow(record)) {
      headerRow = record.line;
      haveHeader = true;
    }
    std::vector<std::string> row;
    for (InputCell& cell : record.cells) row.push_back(std::move(cell.text));
    texts.emplace(record.line, std::move(row));  // a row given twice is its first, as below
  }
  if (!reader.Error().Empty()) {
    error = reader.Error();
    return false;
  }
  nextRow = headerRow;
  return true;
}

bool WorkbookSheetWriter::Sheet::OpenArchive(Fault& error) {
  zip_error_t zipError;
  zip_error_init(&zipError);
  source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &zipError);
  if (source != nullptr) {
    zip_source_keep(source);
    archive = zip_open_from_source(source, 0, &zipError);
  }
  if (archive == nullptr) {
    error = ArchiveFault(&zipError);
    zip_error_fini(&zipError);
    return false;
  }
  zip_error_fini(&zipError);
  parts = std::make_unique<ArchiveParts>(archive);
  return true;
}

bool WorkbookSheetWriter::Sheet::LoadParts(Fault& error) {
  std::string text;
  if (!parts->Read(place.part, text, error)) return false;
  if (!document.load_buffer(text.data(), text.size(), kWholePart)) {
    error = NotWellFormed(place.part);
    return false;
  }
  const pugi::xml_node root = document.document_element();
  oldData = ChildNamed(root, "sheetData");
  if (LocalName(root.name()) != "worksheet" || !oldData) {
    error = {"the list's sheet " + place.part + " holds no rows part",
             "в листе ведомости " + place.part + " нет части строк"};
    return false;
  }
  // The workbook and its chain are read now: a workbook that cannot be carried over is told
  // before anything is written.
  if (!parts->Read(std::string(kWorkbookPart), workbookText, error)) return false;
  if (!workbook.load_buffer(workbookText.data(), workbookText.size(), kWholePart)) {
    error = NotWellFormed(std::string(kWorkbookPart));
    return false;
  }
  const std::string& chainPart = place.calcChainPart;
  hasChain = !chainPart.empty() && parts->Has(chainPart);
  if (!hasChain) return true;
  if (!parts->Read(chainPart, text, error)) return false;
  if (!chain.load_buffer(text.data(), text.size(), kWholePart)) {
    error = NotWellFormed(chainPart);
    return false;
  }
  return true;
}

void WorkbookSheetWriter::Sheet::StartNewRows() {
  const std::string_view dataName = oldData.name();
  prefix = std::string(dataName.substr(0, dataName.size() - LocalName(dataName).size()));
  std::int64_t number = 0;
  for (pugi::xml_node row : oldData.children()) {
    if (row.type() != pugi::node_element || LocalName(row.name()) != "row") continue;
    const std::optional<std::int64_t> given = RowNumber(AttributeNamed(row, "r").value());
    number = given ? *given : number + 1;
    oldRows.emplace(number, row);
  }
  newData = document.document_element().insert_child_after(oldData.name(), oldData);
  for (const pugi::xml_attribute attribute : oldData.attributes()) {
    newData.append_attribute(attribute.name()) = attribute.value();
  }
  // What stands above the list's header (a title, a blank formatted row) stays as it is.
  for (const auto& [at, row] : oldRows) {
    if (at < headerRow) newData.append_move(row);
  }
}

std::unique_ptr<WorkbookSheetWriter> WorkbookSheetWriter::Open(int descriptor, Fault& error) {
  struct stat status {};
  if (!CheckWorkbookFile(descriptor, status, error)) return nullptr;
  std::unique_ptr<WorkbookSheetWriter> writer(new WorkbookSheetWriter());
  Sheet& sheet = *writer->sheet_;
  if (!sheet.ReadListTexts(descriptor, error)) return nullptr;
  sheet.bytes.resize(static_cast<std::size_t>(status.st_size));
  if (!ReadWhole(descriptor, sheet.bytes, error) || !sheet.OpenArchive(error) || !sheet.LoadParts(error)) {
    return nullptr;
  }
  sheet.StartNewRows();
  return writer;
}

bool WorkbookSheetWriter::WriteRow(std::span<const OutputCell> cells) {
  Sheet& sheet = *sheet_;
  const std::int64_t row = sheet.nextRow++;
  if (row > XlsxReader::kMostRows) {
    const std::string most = std::to_string(XlsxReader::kMostRows);
    error_ = {"a worksheet holds at most " + most + " rows", "в листе книги не больше " + most + " строк"};
    return false;
  }
  pugi::xml_node target = sheet.newData.append_child(sheet.Name("row").c_str());
  target.append_attribute("r") = std::to_string(row).c_str();
  std::map<long, pugi::xml_node> oldCells;
  if (const auto old = sheet.oldRows.find(row); old != sheet.oldRows.end()) {
    // The row's own format stays; the span of its cells is the library's guess to make again.
    for (const pugi::xml_attribute attribute : old->second.attributes()) {
      const std::string_view name = LocalName(attribute.name());
      if (name != "r" && name != "spans") target.append_attribute(attribute.name()) = attribute.value();
    }
    oldCells = sheet.CellsOf(old->second);
  }
  const auto was = sheet.texts.find(row);
  std::set<long> columns;
  for (std::size_t i = 0; i < cells.size(); ++i) columns.insert(static_cast<long>(i));
  for (const auto& [column, cell] : oldCells) columns.insert(column);
  for (const long column : columns) {
    const auto at = static_cast<std::size_t>(column);
    const OutputCell* cell = at < cells.size() ? &cells[at] : nullptr;
    const std::string_view text = cell != nullptr ? cell->text : std::string_view();
    const std::string_view before =
        was != sheet.texts.end() && at < was->second.size() ? std::string_view(was->second[at]) : "";
    const std::string reference = CellReference(at, row);
    const auto old = oldCells.find(column);
    if (old != oldCells.end() && text == before) {
      SetAttribute(target.append_move(old->second), "r", reference);
      continue;
    }
    const bool hasValue = cell != nullptr && (cell->number || !text.empty());
    const std::string style = old != oldCells.end() ? AttributeNamed(old->second, "s").value() : "";
    if (!hasValue && style.empty()) continue;
    pugi::xml_node made = target.append_child(sheet.Name("c").c_str());
    made.append_attribute("r") = reference.c_str();
    if (!style.empty()) made.append_attribute("s") = style.c_str();
    if (!hasValue) continue;
    if (cell->number) {
      made.append_child(sheet.Name("v").c_str()).text().set(NumberXml(*cell->number).c_str());
      continue;
    }
    made.append_attribute("t") = "inlineStr";
    pugi::xml_node t = made.append_child(sheet.Name("is").c_str()).append_child(sheet.Name("t").c_str());
    const std::string xmlText = SheetText(text);
    if (NeedsPreserve(xmlText)) t.append_attribute("xml:space") = "preserve";
    t.text().set(xmlText.c_str());
  }
  return true;
}

void WorkbookSheetWriter::Sheet::KeepFormatRowsBelow() {
  // Below the list, the rows with no text (formatting only) stay; the rows of text were the
  // list's and are written above.
  for (const auto& [at, row] : oldRows) {
    if (at >= nextRow && !RowHasText(at)) newData.append_move(row);
  }
  document.document_element().remove_child(oldData);
}

std::set<std::string> WorkbookSheetWriter::Sheet::MendFormulasAndDimension() {
  // A cell of a shared formula whose first cell is gone keeps its value but not the formula;
  // the chain keeps the cells that still hold formulas; the dimension is the rows' new extent.
  std::set<std::string> masters;
  std::set<std::string> formulas;
  std::int64_t lastRow = 0;
  long lastColumn = 0;
  const auto eachCell = [this](auto&& visit) {
    std::int64_t number = 0;
    for (pugi::xml_node row : newData.children()) {
      if (row.type() != pugi::node_element) continue;
      const std::optional<std::int64_t> given = RowNumber(AttributeNamed(row, "r").value());
      number = given ? *given : number + 1;
      for (const auto& [column, cell] : CellsOf(row)) visit(number, column, cell);
    }
  };
  eachCell([&masters](std::int64_t, long, pugi::xml_node cell) {
    const pugi::xml_node formula = ChildNamed(cell, "f");
    if (std::string_view(AttributeNamed(formula, "t").value()) == "shared" && AttributeNamed(formula, "ref"))
      masters.insert(AttributeNamed(formula, "si").value());
  });
  eachCell([&](std::int64_t row, long column, pugi::xml_node cell) {
    lastRow = std::max(lastRow, row);
    lastColumn = std::max(lastColumn, column);
    const pugi::xml_node formula = ChildNamed(cell, "f");
    if (!formula) return;
    if (std::string_view(AttributeNamed(formula, "t").value()) == "shared" &&
        !AttributeNamed(formula, "ref") && !masters.contains(AttributeNamed(formula, "si").value())) {
      cell.remove_child(formula);
      return;
    }
    formulas.insert(CellReference(static_cast<std::size_t>(column), row));
  });
  if (pugi::xml_node dimension = ChildNamed(document.document_element(), "dimension")) {
    const std::string end =
        CellReference(static_cast<std::size_t>(lastColumn), std::max<std::int64_t>(lastRow, 1));
    SetAttribute(dimension, "ref", end == "A1" ? end : "A1:" + end);
  }
  return formulas;
}

bool WorkbookSheetWriter::Sheet::CloseInto(std::string& written, Fault& error) {
  if (zip_close(archive) != 0) {
    error = ArchiveFault(zip_get_error(archive));
    return false;
  }
  archive = nullptr;
  if (zip_source_open(source) != 0) {
    error = ArchiveFault(zip_source_error(source));
    return false;
  }
  zip_source_seek(source, 0, SEEK_END);
  written.resize(static_cast<std::size_t>(std::max<zip_int64_t>(zip_source_tell(source), 0)));
  zip_source_seek(source, 0, SEEK_SET);
  const zip_int64_t read = zip_source_read(source, written.data(), written.size());
  zip_source_close(source);
  if (read != static_cast<zip_int64_t>(written.size())) {
    error = ArchiveFault(zip_source_error(source));
    written.clear();
    return false;
  }
  return true;
}

bool WorkbookSheetWriter::Finish() {
  Sheet& sheet = *sheet_;
  sheet.KeepFormatRowsBelow();
  const std::set<std::string> formulas = sheet.MendFormulasAndDimension();
  return sheet.Replace(sheet.place.part, Serialized(sheet.document), error_) &&
         sheet.MendCalcChain(formulas, error_) && sheet.AskForCalculationOnOpening(error_) &&
         sheet.CloseInto(archive_, error_);
}
