#include "xlsx_reader.h"

#include <unistd.h>
#include <zip.h>

#include <charconv>
#include <cstring>
#include <pugixml.hpp>
#include <string_view>

namespace {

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

bool ReadEntry(zip_t* archive, const std::string& name, std::string& contents) {
  zip_stat_t stat;
  zip_stat_init(&stat);
  if (zip_stat(archive, name.c_str(), 0, &stat) != 0 || (stat.valid & ZIP_STAT_SIZE) == 0) return false;
  zip_file_t* file = zip_fopen(archive, name.c_str(), 0);
  if (file == nullptr) return false;
  contents.resize(stat.size);
  const zip_int64_t got = zip_fread(file, contents.data(), stat.size);
  zip_fclose(file);
  return got >= 0 && static_cast<zip_uint64_t>(got) == stat.size;
}

bool ParseEntry(zip_t* archive, const std::string& name, pugi::xml_document& document) {
  std::string contents;
  if (!ReadEntry(archive, name, contents)) return false;
  return static_cast<bool>(document.load_buffer(contents.data(), contents.size()));
}

// "B12" → column 1 (from 0); -1 for no letters.
long ColumnOf(std::string_view reference) {
  long column = 0;
  std::size_t i = 0;
  for (; i < reference.size() && reference[i] >= 'A' && reference[i] <= 'Z'; ++i) {
    column = column * 26 + (reference[i] - 'A' + 1);
    if (column > 16384) return -1;
  }
  return i == 0 ? -1 : column - 1;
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

}  // namespace

struct XlsxReader::Sheet {
  pugi::xml_document document;
  std::vector<std::string> sharedStrings;
  pugi::xml_node nextRow;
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
  // The first sheet in the workbook's order, found through the workbook's relationships.
  pugi::xml_document workbook;
  pugi::xml_document relationships;
  std::string sheetPath;
  if (ParseEntry(archive, "xl/workbook.xml", workbook) &&
      ParseEntry(archive, "xl/_rels/workbook.xml.rels", relationships)) {
    const pugi::xml_node first = Child(Child(Child(workbook, "workbook"), "sheets"), "sheet");
    const std::string id = Attribute(first, "id").value();
    for (pugi::xml_node relation : Child(relationships, "Relationships").children()) {
      const std::string target = Attribute(relation, "Target").value();
      const std::string type = Attribute(relation, "Type").value();
      const std::string path = target.starts_with('/') ? target.substr(1) : "xl/" + target;
      if (!id.empty() && Attribute(relation, "Id").value() == id) sheetPath = path;
      if (type.ends_with("/sharedStrings")) {
        pugi::xml_document strings;
        if (ParseEntry(archive, path, strings)) {
          for (pugi::xml_node item : Child(strings, "sst").children()) {
            if (LocalName(item.name()) == "si") sheet->sharedStrings.push_back(ItemText(item));
          }
        }
      }
    }
  }
  const bool parsed = !sheetPath.empty() && ParseEntry(archive, sheetPath, sheet->document);
  zip_close(archive);
  if (!parsed) {
    error = "not a readable XLSX workbook (no first worksheet)";
    return false;
  }
  const pugi::xml_node data = Child(Child(sheet->document, "worksheet"), "sheetData");
  sheet->nextRow = Child(data, "row");
  sheet_ = std::move(sheet);
  return true;
}

bool XlsxReader::Next(InputRecord& record) {
  if (!sheet_) return false;
  pugi::xml_node& row = sheet_->nextRow;
  while (row && LocalName(row.name()) != "row") row = row.next_sibling();
  if (!row) return false;
  record.line = Attribute(row, "r").as_llong(record.line + 1);
  record.cells.clear();
  for (pugi::xml_node cell : row.children()) {
    if (LocalName(cell.name()) != "c") continue;
    long column = ColumnOf(Attribute(cell, "r").value());
    if (column < 0) column = static_cast<long>(record.cells.size());
    if (static_cast<std::size_t>(column) >= record.cells.size())
      record.cells.resize(static_cast<std::size_t>(column) + 1);
    InputCell& target = record.cells[static_cast<std::size_t>(column)];
    const std::string_view type = Attribute(cell, "t").value();
    const char* value = Child(cell, "v").text().get();
    if (type == "s") {
      const std::size_t index = static_cast<std::size_t>(Child(cell, "v").text().as_ullong(~0ull));
      target.text = index < sheet_->sharedStrings.size() ? sheet_->sharedStrings[index] : std::string();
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
  }
  row = row.next_sibling();
  return true;
}
