/*
 * Finds the first worksheet of an XLSX archive and hands out its rows one at a time. Open resolves
 * the part names through the workbook's relationships, loads the shared strings whole, since cells
 * name them by index, then starts a stream over the sheet and reads one row ahead. Each later Next
 * lends the caller's record to the Sheet handler and runs the parser until EndRow suspends it. A
 * parse failure or the end of the rows drops the Sheet, and the archive with it.
 */
#include "xlsx_reader.h"

#include <unistd.h>
#include <zip.h>

#include <algorithm>
#include <charconv>
#include <cstring>
#include <optional>
#include <pugixml.hpp>
#include <string_view>

#include "archive_parts.h"
#include "cell_reference.h"
#include "engine/quoted_excerpt.h"
#include "workbook_strings.h"
#include "xml_stream.h"

namespace {

// Returns a null node when nothing matches. pugixml gives a null node no children, so calls can be
// nested without a check at each level.
pugi::xml_node Child(pugi::xml_node node, std::string_view name) {
  for (pugi::xml_node child : node.children()) {
    if (LocalName(child.name()) == name) return child;
  }
  return {};
}

// A missing attribute comes back null and its value() is then an empty string, so callers test for
// empty text.
pugi::xml_attribute Attribute(pugi::xml_node node, std::string_view name) {
  for (pugi::xml_attribute attribute : node.attributes()) {
    if (LocalName(attribute.name()) == name) return attribute;
  }
  return {};
}

// A relationship's target as a part name: relative to the folder of the workbook part ("./"
// and "../" resolved), or from the archive's root when it starts with "/".
std::string PartName(std::string_view target) {
  std::vector<std::string_view> segments;
  // "worksheets/a.xml" becomes "xl/worksheets/a.xml", "../b.xml" becomes "b.xml", and "/xl/c.xml"
  // becomes "xl/c.xml".
  if (!target.starts_with('/')) segments.push_back("xl");
  while (!target.empty()) {
    const std::size_t slash = target.find('/');
    const std::string_view segment = target.substr(0, slash);
    // The last segment has no slash after it; npos + 1 would wrap to 0, remove nothing and keep
    // the loop running for ever.
    target.remove_prefix(slash == std::string_view::npos ? target.size() : slash + 1);
    if (segment.empty() || segment == ".") continue;
    if (segment == "..") {
      // A ".." with nothing left to drop is ignored, so a name cannot climb above the archive's
      // root.
      if (!segments.empty()) segments.pop_back();
      continue;
    }
    segments.push_back(segment);
  }
  std::string name;
  for (const std::string_view segment : segments) {
    if (!name.empty()) name += '/';
    name += segment;
  }
  return name;
}

// A stored number as the shortest text that reads back as the same double, decimal comma.
std::string NumberText(std::string_view stored) {
  double value = 0.0;
  const auto [end, error] = std::from_chars(stored.data(), stored.data() + stored.size(), value);
  // Text that is not a number from end to end, or is out of a double's range, is returned as
  // stored. Otherwise "1.50" becomes "1,5".
  if (error != std::errc() || end != stored.data() + stored.size()) return std::string(stored);
  char text[64];
  const auto written = std::to_chars(text, text + sizeof text, value);
  std::string result(text, written.ptr);
  if (const std::size_t point = result.find('.'); point != std::string::npos) result[point] = ',';
  return result;
}

// A whole number of the attribute, or nullopt for anything else (no sign, no overflow).
std::optional<std::uint64_t> WholeNumber(std::string_view text) {
  std::uint64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars stops at the first character that does not fit, so the end is compared too: "12"
  // gives 12, while "12x" and "+12" give nullopt.
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

constexpr std::string_view kOpenDocumentType = "application/vnd.oasis.opendocument";

// The archive read through a copy of the descriptor, or null.
zip_t* OpenArchive(int descriptor) {
  // libzip takes over the descriptor it is given, so it gets a duplicate and the caller's own
  // stays open. The two share one file offset.
  const int copy = ::dup(descriptor);
  int zipError = 0;
  zip_t* archive = copy < 0 ? nullptr : zip_fdopen(copy, ZIP_RDONLY, &zipError);
  // On failure zip_fdopen leaves the descriptor with its caller, so the duplicate is closed here.
  if (archive == nullptr && copy >= 0) ::close(copy);
  return archive;
}

bool IsOpenDocument(ArchiveParts& parts, Fault& error) {
  std::string type;
  return parts.Has("mimetype") && parts.Read("mimetype", type, error) && type.starts_with(kOpenDocumentType);
}

// The parts of a workbook that its first sheet is read with ("" for those it has not got), and
// the sheetId the workbook gives that sheet.
struct WorkbookParts {
  std::string sheet;
  std::string sheetId;
  std::string sharedStrings;
  std::string calcChain;
};

// The parts the workbook's relationships name: the sheet of the relationship id given, the
// first table of shared strings (a workbook naming one again must not be read again) and the
// first calculation chain.
void TakeRelationships(const pugi::xml_document& relationships, std::string_view sheetRelation,
                       WorkbookParts& found) {
  for (pugi::xml_node relation : Child(relationships, "Relationships").children()) {
    const std::string path = PartName(Attribute(relation, "Target").value());
    // Without the check for an empty id, a sheet with no relationship id would match a
    // relationship that has no Id.
    if (!sheetRelation.empty() && Attribute(relation, "Id").value() == sheetRelation) found.sheet = path;
    // Only the end of the type is compared, because the URI before it differs between the
    // transitional and strict forms of the format.
    const std::string_view type = Attribute(relation, "Type").value();
    if (found.sharedStrings.empty() && type.ends_with("/sharedStrings")) found.sharedStrings = path;
    if (found.calcChain.empty() && type.ends_with("/calcChain")) found.calcChain = path;
  }
}

// The first sheet in the workbook's order, found through the workbook's relationships.
bool FindWorkbookParts(ArchiveParts& parts, WorkbookParts& found, Fault& error) {
  std::string text;
  std::string relationshipsText;
  if (!parts.Read("xl/workbook.xml", text, error) ||
      !parts.Read("xl/_rels/workbook.xml.rels", relationshipsText, error)) {
    // The reason from Read is wrapped into the new message; the right-hand side is built in full
    // before error is overwritten.
    error = {"not a readable XLSX workbook (" + error.english + ")",
             "файл не читается как книга XLSX (" + error.russian + ")"};
    return false;
  }
  pugi::xml_document workbook;
  pugi::xml_document relationships;
  if (!workbook.load_buffer(text.data(), text.size()) ||
      !relationships.load_buffer(relationshipsText.data(), relationshipsText.size())) {
    error = {"not a readable XLSX workbook (its list of sheets cannot be read)",
             "файл не читается как книга XLSX (не читается список её листов)"};
    return false;
  }
  // If an element on this path is missing, first is a null node, its id is empty, and the check on
  // found.sheet below reports it.
  const pugi::xml_node first = Child(Child(Child(workbook, "workbook"), "sheets"), "sheet");
  found.sheetId = Attribute(first, "sheetId").value();
  TakeRelationships(relationships, Attribute(first, "id").value(), found);
  if (found.sheet.empty()) {
    error = {"not a readable XLSX workbook (no first worksheet)",
             "файл не читается как книга XLSX (в ней нет первого листа)"};
    return false;
  }
  return true;
}

bool ReadSharedStrings(ArchiveParts& parts, const std::string& part, SharedStrings& strings, Fault& error) {
  PartStream text;
  if (!parts.Open(part, text, error)) return false;
  XmlStream stream(text, strings);
  // The stream needs its handler and the handler needs the stream for MendText, so the pointer is
  // set once both exist.
  strings.stream = &stream;
  // The table is read to its end in one go: a suspended stream is simply run again, and a failure
  // is picked up from Error() afterwards.
  while (stream.Run() == XmlStream::Status::Suspended) {
  }
  // The stream is local to this function while strings lives on in the sheet, so the pointer must
  // not outlast it.
  strings.stream = nullptr;
  if (stream.Error().Empty()) return true;
  error = stream.Unreadable()
              ? Because("the shared strings cannot be read", "не читаются общие строки книги", stream.Error())
              : stream.Error();
  return false;
}

}  // namespace

// The first worksheet, read as it streams: the rows of its first <sheetData>, one a call, each
// into the record the caller gives.
struct XlsxReader::Sheet : XmlHandler {
  Sheet(zip_t* opened, std::string& readerNote) : archive(opened), parts(opened), note(readerNote) {}
  ~Sheet() override {
    // The parser reads from the part and the part from the archive, so they are released in that
    // order, before the archive is discarded.
    xml.reset();
    part.reset();
    zip_discard(archive);
  }

  void StartElement(std::string_view name, const char** attributes, int depth) override;
  void EndElement(int depth) override;
  void Text(std::string_view text, int depth) override;

  void BeginRow(const char** attributes);
  void EndRow();
  void BeginCell(const char** attributes);
  void EndCell();
  // Marks the record with the first problem of its cells, said in English and in Russian.
  void Mark(std::size_t column, const std::string& why, const std::string& whyRussian);

  zip_t* archive;
  ArchiveParts parts;
  std::unique_ptr<PartStream> part;
  std::unique_ptr<XmlStream> xml;
  std::string& note;
  SharedStrings sharedStrings;

  // Where the stream stands.
  bool inWorksheet = false;
  bool inSheetData = false;
  // Set when the first sheetData closes, so that a second one in the same sheet is ignored.
  bool sheetDataRead = false;
  bool inRow = false;
  bool inCell = false;
  enum class CellPart { None, Value, InlineText, Other } cellPart = CellPart::None;

  // The row being read, and the sheet so far.
  InputRecord* record = nullptr;
  InputRecord first;  // read on opening, handed out by the first call
  bool haveFirst = false;
  // Set by EndRow; after a run it tells Next a finished row from the end of the sheet.
  bool rowDone = false;
  // Starts at 0, so a first row without a number becomes row 1.
  std::int64_t lastRow = 0;
  // Cells in the first row with a text; 0 until that row has been met.
  std::size_t headerWidth = 0;
  bool notedUtf8 = false;
  // Zero-based column for a cell that gives no reference of its own.
  long nextColumn = 0;

  // The cell being read.
  std::size_t column = 0;
  std::string type;
  bool hasValue = false;
  bool hasFormula = false;
  bool hasInlineText = false;
  std::string value;
  std::string piece;
  ItemText inlineText;
};

void XlsxReader::Sheet::StartElement(std::string_view name, const char** attributes, int depth) {
  // Depth mirrors the nesting worksheet, sheetData, row, c, and then v, f or is at 5. Each level
  // acts only if the flag of the level above is set, so elements of the same name elsewhere are
  // passed over.
  switch (depth) {
    case 1: inWorksheet = name == "worksheet"; return;
    case 2: inSheetData = inWorksheet && !sheetDataRead && name == "sheetData"; return;
    case 3:
      if (inSheetData && name == "row") BeginRow(attributes);
      return;
    case 4:
      if (inRow && name == "c") BeginCell(attributes);
      return;
    case 5:
      if (!inCell) return;
      // Other is the default, so the text of a formula or of a repeated v or is element is not
      // collected.
      cellPart = CellPart::Other;
      if (name == "v" && !hasValue) {
        hasValue = true;
        cellPart = CellPart::Value;
        piece.clear();
      } else if (name == "f") {
        hasFormula = true;
      } else if (name == "is" && !hasInlineText) {
        hasInlineText = true;
        cellPart = CellPart::InlineText;
        inlineText.Begin();
      }
      return;
    default:
      // ItemText counts depths from the item itself, so a t directly inside the is element, at
      // depth 6, is passed as 1.
      if (inCell && cellPart == CellPart::InlineText) inlineText.Start(name, depth - 5);
  }
}

void XlsxReader::Sheet::EndElement(int depth) {
  switch (depth) {
    case 1: inWorksheet = false; return;
    case 2:
      if (inSheetData) sheetDataRead = true;
      inSheetData = false;
      return;
    case 3:
      if (inRow) EndRow();
      return;
    case 4:
      if (inCell) EndCell();
      return;
    case 5:
      // A blank v leaves value empty while hasValue stays true, so a formula with an empty stored
      // result reads as an empty cell, not as a problem.
      if (cellPart == CellPart::Value && !BlankXmlText(piece)) value = piece;
      cellPart = CellPart::None;
      return;
    default:
      if (inCell && cellPart == CellPart::InlineText) inlineText.End(depth - 5);
  }
}

void XlsxReader::Sheet::Text(std::string_view text, int depth) {
  if (!inCell) return;
  if (depth == 5 && cellPart == CellPart::Value) {
    piece += text;
  } else if (depth > 5 && cellPart == CellPart::InlineText) {
    inlineText.Text(text, depth - 5);
  }
}

void XlsxReader::Sheet::BeginRow(const char** attributes) {
  // Rows count from 1 and a sheet holds kMostRows; a number beyond is no row.
  const char* number = AttributeValue(attributes, "r");
  // A row without a number follows the one before it: after row 7 it is row 8.
  const std::optional<std::uint64_t> given =
      number != nullptr ? WholeNumber(number) : std::optional<std::uint64_t>(lastRow + 1);
  if (!given || *given == 0 || *given > static_cast<std::uint64_t>(kMostRows)) {
    const std::string given = SingleQuoted(number != nullptr ? number : "");
    const std::string after = std::to_string(lastRow);
    const std::string most = std::to_string(kMostRows);
    xml->Fail(
        {"row " + given + " after row " + after + ": not a row number of a worksheet (1 to " + most + ")",
         "строка " + given + " после строки " + after + ": это не номер строки листа (от 1 до " + most +
             ")"});
    return;
  }
  inRow = true;
  lastRow = static_cast<std::int64_t>(*given);
  record->line = lastRow;
  // The record is the caller's and may still hold an earlier row, so everything in it is reset
  // here.
  record->cells.clear();
  record->problem.clear();
  record->problemRussian.clear();
  nextColumn = 0;
}

void XlsxReader::Sheet::EndRow() {
  inRow = false;
  // A sheet leaves out the empty cells at the end of a row: they are there, empty, as far as
  // the header (the first row with a text) reaches.
  const bool blank = std::all_of(record->cells.begin(), record->cells.end(),
                                 [](const InputCell& cell) { return cell.text.empty(); });
  // If the header ends at column C, the width is 3: a later row holding only A grows to three
  // cells, and one with five keeps all five. Blank rows above the header are not padded.
  if (headerWidth == 0 && !blank) {
    headerWidth = record->cells.size();
  } else if (record->cells.size() < headerWidth) {
    record->cells.resize(headerWidth);
  }
  rowDone = true;
  // Makes Run return to Next after this row; the next Run goes on from here.
  xml->Suspend();
}

void XlsxReader::Sheet::BeginCell(const char** attributes) {
  const char* reference = AttributeValue(attributes, "r");
  // A cell without a reference sits right of the previous one: after column C (2) it takes D (3).
  const long at = reference != nullptr ? ReferenceColumn(reference) : nextColumn;
  if (at < 0 || at >= kMostColumns) {
    const std::string row = std::to_string(record->line);
    const std::string given = SingleQuoted(reference != nullptr ? reference : "");
    xml->Fail({"row " + row + ": " + given + " is not a cell of a worksheet",
               "строка " + row + ": " + given + " — не ячейка листа"});
    return;
  }
  inCell = true;
  nextColumn = at + 1;
  column = static_cast<std::size_t>(at);
  // Columns the sheet skips become empty cells: A followed by D grows the row from 1 to 4, with B
  // and C empty. The row never shrinks here, so a cell out of order keeps its place.
  if (column >= record->cells.size()) record->cells.resize(column + 1);
  const char* given = AttributeValue(attributes, "t");
  type.assign(given != nullptr ? given : "");
  hasValue = hasFormula = hasInlineText = false;
  value.clear();
  inlineText.Begin();
}

void XlsxReader::Sheet::EndCell() {
  inCell = false;
  InputCell& target = record->cells[column];
  bool notUtf8 = false;
  // Formulas are not computed here, only their stored results are read. This test comes before the
  // types, so such a cell is marked whatever its type.
  if (hasFormula && !hasValue) {
    Mark(column, "a formula without a stored result (save the workbook in a spreadsheet program first)",
         "формула без сохраненного значения (сохраните книгу в табличной программе)");
  } else if (type == "s") {
    const std::optional<std::uint64_t> index = WholeNumber(value);
    // With three shared strings the valid indexes are 0 to 2. An empty value is no index either,
    // so it is marked too.
    if (!index || *index >= sharedStrings.texts.size()) {
      const std::string count = std::to_string(sharedStrings.texts.size());
      Mark(column,
           "shared string " + SingleQuoted(value) + " does not exist (the workbook has " + count + ")",
           "общей строки " + SingleQuoted(value) + " в книге нет (их в ней " + count + ")");
    } else {
      target.text = sharedStrings.texts[static_cast<std::size_t>(*index)];
      // The shared text was mended when the table was read, so the flag kept then is used instead
      // of mending it again.
      notUtf8 = sharedStrings.notUtf8[static_cast<std::size_t>(*index)];
    }
  } else {
    if (type == "inlineStr") {
      target.text = std::move(inlineText.text);
    } else if (type == "str" || type == "e") {
      target.text = value;
    } else if (type == "b") {
      // A boolean keeps its stored text and skips NumberText, yet counts as a number.
      target.text = value;
      // Cells with no type or one not named above come next; with no value they stay as they are
      // and are not flagged as numbers.
      target.isNumber = true;
    } else if (!value.empty()) {
      target.text = NumberText(value);
      target.isNumber = true;
    }
    notUtf8 = xml->MendText(target.text);
  }
  // Only the first such cell of the sheet is noted, though the text of each one is mended.
  if (notUtf8 && !notedUtf8) {
    note = "note: cell " + CellReference(column, record->line) +
           " holds bytes that are not UTF-8; they read as U+FFFD";
    notedUtf8 = true;
  }
}

void XlsxReader::Sheet::Mark(std::size_t at, const std::string& why, const std::string& whyRussian) {
  // The first problem in a row wins; reading goes on, so the remaining cells are still filled in.
  if (!record->problem.empty()) return;
  const std::string cell = CellReference(at, record->line);
  record->problem = "cell " + cell + ": " + why;
  record->problemRussian = "ячейка " + cell + ": " + whyRussian;
}

// Defined here, where Sheet is a complete type, as destroying a unique_ptr to it requires.
XlsxReader::XlsxReader() = default;
XlsxReader::~XlsxReader() = default;

bool LooksLikeXlsx(int descriptor) {
  char start[4] = {};
  // These four bytes open a ZIP archive's first entry, so other ZIP files pass as well; Open
  // decides whether it is a workbook. pread leaves the file offset alone.
  return ::pread(descriptor, start, sizeof start, 0) == 4 && std::memcmp(start, "PK\x03\x04", 4) == 0;
}

bool XlsxReader::Open(int descriptor, Fault& error) {
  sheet_.reset();
  place_ = {};
  zip_t* archive = OpenArchive(descriptor);
  if (archive == nullptr) {
    error = {"not a readable XLSX workbook", "файл не читается как книга XLSX"};
    return false;
  }
  // From here the sheet owns the archive, and closes it however the opening ends.
  auto sheet = std::make_unique<Sheet>(archive, note_);
  ArchiveParts& parts = sheet->parts;
  // Checked before the workbook parts are looked up, so that an .ods file gets its own advice and
  // not a message about missing XLSX parts.
  if (IsOpenDocument(parts, error)) {
    error = {"an OpenDocument spreadsheet (.ods) is not read; save it as .xlsx or CSV",
             "таблица OpenDocument (.ods) не читается; сохраните её как .xlsx или CSV"};
    return false;
  }
  WorkbookParts found;
  if (!FindWorkbookParts(parts, found, error)) return false;
  // A relationship to a table the archive lacks does not stop the opening; cells that refer to it
  // are then marked one by one.
  if (!found.sharedStrings.empty() && parts.Has(found.sharedStrings) &&
      !ReadSharedStrings(parts, found.sharedStrings, sheet->sharedStrings, error)) {
    return false;
  }
  place_ = {found.sheet, found.sheetId, found.calcChain};
  sheet->part = std::make_unique<PartStream>();
  if (!parts.Open(place_.part, *sheet->part, error)) return false;
  sheet->xml = std::make_unique<XmlStream>(*sheet->part, *sheet);
  // Moving the pointer leaves the Sheet at the same address, so the references held by its
  // XmlStream stay valid. ReadFirstRow needs sheet_ set, because it goes through Next.
  sheet_ = std::move(sheet);
  return ReadFirstRow(error);
}

// The first row is read on opening, so a sheet that is no XML at all is found unreadable then.
bool XlsxReader::ReadFirstRow(Fault& error) {
  if (!Next(sheet_->first)) {
    // Next returns false both at the end and on failure, and error_ tells them apart. A sheet
    // without rows opens successfully, and its first Next returns false.
    if (!error_.Empty()) {
      error = error_;
      error_.Clear();
      return false;
    }
    return true;
  }
  // Set only after the read: had it been set before, Next would have swapped the record with
  // itself and parsed nothing.
  sheet_->haveFirst = true;
  return true;
}

bool XlsxReader::Next(InputRecord& record) {
  if (!sheet_) return false;
  Sheet& sheet = *sheet_;
  if (sheet.haveFirst) {
    sheet.haveFirst = false;
    std::swap(record, sheet.first);
    return true;
  }
  sheet.record = &record;
  sheet.rowDone = false;
  const XmlStream::Status status = sheet.xml->Run();
  // The record belongs to the caller and may be gone after this call, so the pointer is not kept
  // between runs.
  sheet.record = nullptr;
  if (status == XmlStream::Status::Failed) {
    // why refers into the sheet, so error_ is filled before the sheet is dropped.
    const Fault& why = sheet.xml->Error();
    error_ = sheet.xml->Unreadable()
                 ? Because("the first worksheet cannot be read", "не читается первый лист", why)
                 : why;
    sheet_.reset();
    return false;
  }
  // The stream ended without finishing another row. Dropping the sheet releases the archive and
  // makes further calls return false.
  if (!sheet.rowDone) {
    sheet_.reset();
    return false;
  }
  return true;
}
