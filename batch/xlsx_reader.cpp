#include "xlsx_reader.h"

#include <unistd.h>
#include <zip.h>

#include <algorithm>
#include <charconv>
#include <cstring>
#include <optional>
#include <pugixml.hpp>
#include <string_view>

#include "text_encoding.h"

namespace {

constexpr std::uint64_t kMebibyte = std::uint64_t{1} << 20;

// Element and attribute names without their namespace prefix: writers differ in prefixes.
std::string_view LocalName(const char* name) {
  const std::string_view full = name;
  const std::size_t colon = full.find(':');
  return colon == std::string_view::npos ? full : full.substr(colon + 1);
}

pugi::xml_node Child(pugi::xml_node node, std::string_view name) {
  for (pugi::xml_node child : node.children()) {
    if (LocalName(child.name()) == name) return child;
  }
  return {};
}

pugi::xml_attribute Attribute(pugi::xml_node node, std::string_view name) {
  for (pugi::xml_attribute attribute : node.attributes()) {
    if (LocalName(attribute.name()) == name) return attribute;
  }
  return {};
}

// The text of a string item: plain <t>, or the runs <r><t> of rich text; phonetic hints left out.
std::string ItemText(pugi::xml_node item) {
  std::string text;
  for (pugi::xml_node child : item.children()) {
    const std::string_view name = LocalName(child.name());
    if (name == "t") {
      text += child.text().get();
    } else if (name == "r") {
      text += Child(child, "t").text().get();
    }
  }
  return text;
}

// At least as many as the elements and attributes the XML text makes: every "<" that opens no
// end tag, comment or declaration, and every "=".
std::uint64_t MarkupCount(std::string_view xml) {
  std::uint64_t count = 0;
  for (std::size_t i = 0; i < xml.size(); ++i) {
    if (xml[i] == '=') {
      ++count;
    } else if (xml[i] == '<' &&
               (i + 1 == xml.size() || (xml[i + 1] != '/' && xml[i + 1] != '!' && xml[i + 1] != '?'))) {
      ++count;
    }
  }
  return count;
}

// The parts of one archive, each read against kLargestPart and all against kLargestWorkbook.
class PartReader {
 public:
  explicit PartReader(zip_t* archive) : archive_(archive) {}

  bool Has(const std::string& name) const { return zip_name_locate(archive_, name.c_str(), 0) >= 0; }

  // The part's bytes; false with the reason when it is missing, broken or too large.
  bool Read(const std::string& name, std::string& contents, std::string& error) {
    const std::uint64_t limit = std::min(XlsxReader::kLargestPart, XlsxReader::kLargestWorkbook - used_);
    const auto tooLarge = [&] {
      if (limit == XlsxReader::kLargestPart) {
        error = "the part " + name + " expands to more than " + std::to_string(limit / kMebibyte) +
                " MiB, the most a workbook's part may hold here";
      } else {
        error = "the workbook expands to more than " +
                std::to_string(XlsxReader::kLargestWorkbook / kMebibyte) +
                " MiB, the most a workbook may hold here (at the part " + name + ")";
      }
      return false;
    };
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat(archive_, name.c_str(), 0, &stat) != 0) {
      error = "the part " + name + " is missing";
      return false;
    }
    // The size the archive states is a claim: a hint for the first allocation, never trusted.
    if ((stat.valid & ZIP_STAT_SIZE) != 0 && stat.size > limit) return tooLarge();
    zip_file_t* file = zip_fopen(archive_, name.c_str(), 0);
    if (file == nullptr) {
      error = "the part " + name + " cannot be read";
      return false;
    }
    contents.clear();
    contents.reserve((stat.valid & ZIP_STAT_SIZE) != 0 ? static_cast<std::size_t>(stat.size) : 0);
    char block[1 << 16];
    for (;;) {
      const zip_int64_t got = zip_fread(file, block, sizeof block);
      if (got < 0) {
        zip_fclose(file);
        error = "the part " + name + " is damaged";
        return false;
      }
      if (got == 0) break;
      if (contents.size() + static_cast<std::uint64_t>(got) > limit) {
        zip_fclose(file);
        contents.clear();
        contents.shrink_to_fit();
        return tooLarge();
      }
      contents.append(block, static_cast<std::size_t>(got));
    }
    zip_fclose(file);
    used_ += contents.size();
    // Each element and attribute takes a node of some 64 bytes once parsed, whatever few bytes
    // it was written in: this bounds the memory of a sheet of nothing but "<a/>".
    const std::uint64_t markup = MarkupCount(contents);
    if (markup > XlsxReader::kMostMarkup - markup_) {
      contents.clear();
      contents.shrink_to_fit();
      error = "the workbook holds more than " + std::to_string(XlsxReader::kMostMarkup / 1000000) +
              " million elements and attributes, the most a workbook may hold here (at the part " + name +
              ")";
      return false;
    }
    markup_ += markup;
    return true;
  }

 private:
  zip_t* archive_;
  std::uint64_t used_ = 0;
  std::uint64_t markup_ = 0;
};

// A relationship's target as a part name: relative to the folder of the workbook part ("./"
// and "../" resolved), or from the archive's root when it starts with "/".
std::string PartName(std::string_view target) {
  std::vector<std::string_view> segments;
  if (!target.starts_with('/')) segments.push_back("xl");
  while (!target.empty()) {
    const std::size_t slash = target.find('/');
    const std::string_view segment = target.substr(0, slash);
    target.remove_prefix(slash == std::string_view::npos ? target.size() : slash + 1);
    if (segment.empty() || segment == ".") continue;
    if (segment == "..") {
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

// "B12" → column 1 (from 0); -1 for no letters or a column beyond the last.
long ColumnOf(std::string_view reference) {
  long column = 0;
  std::size_t i = 0;
  for (; i < reference.size() && reference[i] >= 'A' && reference[i] <= 'Z'; ++i) {
    column = column * 26 + (reference[i] - 'A' + 1);
    if (column > XlsxReader::kMostColumns) return -1;
  }
  return i == 0 ? -1 : column - 1;
}

std::string CellName(std::size_t column, std::int64_t row) {
  std::string letters;
  for (std::size_t n = column + 1; n > 0; n = (n - 1) / 26) {
    letters.insert(letters.begin(), static_cast<char>('A' + (n - 1) % 26));
  }
  return letters + std::to_string(row);
}

// A stored number as the shortest text that reads back as the same double, decimal comma.
std::string NumberText(std::string_view stored) {
  double value = 0.0;
  const auto [end, error] = std::from_chars(stored.data(), stored.data() + stored.size(), value);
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
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::string Quoted(std::string_view text) {
  return "'" + std::string(text.substr(0, 40)) + (text.size() > 40 ? "…'" : "'");
}

constexpr std::string_view kOpenDocumentType = "application/vnd.oasis.opendocument";

// A cell's value kept in its element rather than in a node of its own: a third fewer nodes for a
// sheet held whole.
constexpr unsigned kSheetParsing = pugi::parse_default | pugi::parse_embed_pcdata;

}  // namespace

struct XlsxReader::Sheet {
  std::string xml;  // the document's nodes point into it
  pugi::xml_document document;
  std::vector<std::string> sharedStrings;
  pugi::xml_node nextRow;
  std::int64_t lastRow = 0;
  std::size_t headerWidth = 0;
  bool notedUtf8 = false;
};

XlsxReader::XlsxReader() = default;
XlsxReader::~XlsxReader() = default;

bool LooksLikeXlsx(int descriptor) {
  char start[4] = {};
  return ::pread(descriptor, start, sizeof start, 0) == 4 && std::memcmp(start, "PK\x03\x04", 4) == 0;
}

bool XlsxReader::Open(int descriptor, std::string& error) {
  const int copy = ::dup(descriptor);
  int zipError = 0;
  zip_t* archive = copy < 0 ? nullptr : zip_fdopen(copy, ZIP_RDONLY, &zipError);
  if (archive == nullptr) {
    if (copy >= 0) ::close(copy);
    error = "not a readable XLSX workbook";
    return false;
  }
  auto sheet = std::make_unique<Sheet>();
  PartReader parts(archive);
  const auto fail = [&](const std::string& why) {
    zip_discard(archive);
    error = why;
    return false;
  };
  std::string text;
  if (parts.Has("mimetype") && parts.Read("mimetype", text, error) && text.starts_with(kOpenDocumentType)) {
    return fail("an OpenDocument spreadsheet (.ods) is not read; save it as .xlsx or CSV");
  }
  // The first sheet in the workbook's order, found through the workbook's relationships.
  pugi::xml_document workbook;
  pugi::xml_document relationships;
  std::string relationshipsText;
  if (!parts.Read("xl/workbook.xml", text, error) ||
      !parts.Read("xl/_rels/workbook.xml.rels", relationshipsText, error)) {
    return fail("not a readable XLSX workbook (" + error + ")");
  }
  if (!workbook.load_buffer(text.data(), text.size()) ||
      !relationships.load_buffer(relationshipsText.data(), relationshipsText.size())) {
    return fail("not a readable XLSX workbook (its list of sheets cannot be read)");
  }
  const pugi::xml_node first = Child(Child(Child(workbook, "workbook"), "sheets"), "sheet");
  const std::string id = Attribute(first, "id").value();
  std::string sheetPart;
  std::string stringsPart;
  for (pugi::xml_node relation : Child(relationships, "Relationships").children()) {
    const std::string path = PartName(Attribute(relation, "Target").value());
    if (!id.empty() && Attribute(relation, "Id").value() == id) sheetPart = path;
    // One table of shared strings: a workbook naming it again must not be read again.
    if (stringsPart.empty() &&
        std::string_view(Attribute(relation, "Type").value()).ends_with("/sharedStrings")) {
      stringsPart = path;
    }
  }
  if (sheetPart.empty()) return fail("not a readable XLSX workbook (no first worksheet)");
  if (!stringsPart.empty() && parts.Has(stringsPart)) {
    if (!parts.Read(stringsPart, text, error)) return fail(error);
    pugi::xml_document strings;
    if (!strings.load_buffer(text.data(), text.size())) return fail("the shared strings cannot be read");
    for (pugi::xml_node item : Child(strings, "sst").children()) {
      if (LocalName(item.name()) == "si") sheet->sharedStrings.push_back(ItemText(item));
    }
  }
  if (!parts.Read(sheetPart, sheet->xml, error)) return fail(error);
  zip_discard(archive);
  const pugi::xml_parse_result parsed =
      sheet->document.load_buffer_inplace(sheet->xml.data(), sheet->xml.size(), kSheetParsing);
  if (!parsed) {
    error = "the first worksheet cannot be read: " + std::string(parsed.description());
    return false;
  }
  const pugi::xml_node data = Child(Child(sheet->document, "worksheet"), "sheetData");
  sheet->nextRow = Child(data, "row");
  sheet_ = std::move(sheet);
  return true;
}

bool XlsxReader::Next(InputRecord& record) {
  if (!sheet_) return false;
  Sheet& sheet = *sheet_;
  pugi::xml_node& row = sheet.nextRow;
  while (row && LocalName(row.name()) != "row") row = row.next_sibling();
  if (!row) return false;
  // Rows count from 1 and a sheet holds kMostRows; a number beyond is no row.
  const pugi::xml_attribute number = Attribute(row, "r");
  const std::optional<std::uint64_t> given =
      number ? WholeNumber(number.value()) : std::optional<std::uint64_t>(sheet.lastRow + 1);
  if (!given || *given == 0 || *given > static_cast<std::uint64_t>(kMostRows)) {
    error_ = "row " + Quoted(number.value()) + " after row " + std::to_string(sheet.lastRow) +
             ": not a row number of a worksheet (1 to " + std::to_string(kMostRows) + ")";
    return false;
  }
  sheet.lastRow = static_cast<std::int64_t>(*given);
  record.line = sheet.lastRow;
  record.cells.clear();
  record.problem.clear();
  const auto mark = [&record](std::size_t column, const std::string& why) {
    if (record.problem.empty()) record.problem = "cell " + CellName(column, record.line) + ": " + why;
  };
  long nextColumn = 0;
  for (pugi::xml_node cell : row.children()) {
    if (LocalName(cell.name()) != "c") continue;
    const pugi::xml_attribute reference = Attribute(cell, "r");
    const long column = reference ? ColumnOf(reference.value()) : nextColumn;
    if (column < 0 || column >= kMostColumns) {
      error_ = "row " + std::to_string(record.line) + ": " + Quoted(reference.value()) +
               " is not a cell of a worksheet";
      return false;
    }
    nextColumn = column + 1;
    const auto at = static_cast<std::size_t>(column);
    if (at >= record.cells.size()) record.cells.resize(at + 1);
    InputCell& target = record.cells[at];
    const std::string_view type = Attribute(cell, "t").value();
    const pugi::xml_node stored = Child(cell, "v");
    const char* value = stored.text().get();
    if (Child(cell, "f") && !stored) {
      mark(at, "a formula without a stored result (save the workbook in a spreadsheet program first)");
    } else if (type == "s") {
      const std::optional<std::uint64_t> index = WholeNumber(value);
      if (!index || *index >= sheet.sharedStrings.size()) {
        mark(at, "shared string " + Quoted(value) + " does not exist (the workbook has " +
                     std::to_string(sheet.sharedStrings.size()) + ")");
      } else {
        target.text = sheet.sharedStrings[static_cast<std::size_t>(*index)];
      }
    } else if (type == "inlineStr") {
      target.text = ItemText(Child(cell, "is"));
    } else if (type == "str" || type == "e") {
      target.text = value;
    } else if (type == "b") {
      target.text = value;
      target.isNumber = true;
    } else if (*value != '\0') {
      target.text = NumberText(value);
      target.isNumber = true;
    }
    if (!IsValidUtf8(target.text)) {
      std::string valid;
      AppendValidUtf8(valid, target.text);
      target.text = std::move(valid);
      if (!sheet.notedUtf8) {
        note_ = "note: cell " + CellName(at, record.line) +
                " holds bytes that are not UTF-8; they read as U+FFFD";
        sheet.notedUtf8 = true;
      }
    }
  }
  // A sheet leaves out the empty cells at the end of a row: they are there, empty, as far as
  // the header (the first row with a text) reaches.
  const bool blank = std::all_of(record.cells.begin(), record.cells.end(),
                                 [](const InputCell& cell) { return cell.text.empty(); });
  if (sheet.headerWidth == 0 && !blank) {
    sheet.headerWidth = record.cells.size();
  } else if (record.cells.size() < sheet.headerWidth) {
    record.cells.resize(sheet.headerWidth);
  }
  row = row.next_sibling();
  return true;
}
