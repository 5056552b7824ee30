#include "csv.h"

#include <algorithm>

namespace {

// The characters that end a plain run of a cell, or that a written cell must be quoted for.
bool IsSpecial(char c) {
  return c == ';' || c == '"' || c == '\r' || c == '\n';
}

}  // namespace

CsvReader::CsvReader(std::string_view text) : text_(text) {
  // A UTF-8 byte-order mark, as some spreadsheet programs write it, is not part of the header.
  if (text_.substr(0, 3) == "\xEF\xBB\xBF") position_ = 3;
}

bool CsvReader::Next(CsvRecord& record) {
  // Empty lines carry nothing and are passed over.
  while (position_ < text_.size() && (text_[position_] == '\n' || text_.substr(position_, 2) == "\r\n")) {
    position_ += text_[position_] == '\n' ? 1 : 2;
    ++line_;
  }
  if (position_ >= text_.size()) return false;

  record.line = line_;
  record.cells.clear();
  std::string cell;
  bool quoted = false;
  while (position_ < text_.size()) {
    if (!quoted) {
      // Plain characters up to the next separator, quote or line end go in as one run.
      std::size_t end = position_;
      while (end < text_.size() && !IsSpecial(text_[end])) ++end;
      cell.append(text_.substr(position_, end - position_));
      position_ = end;
      if (position_ >= text_.size()) break;
    }
    const char c = text_[position_++];
    if (quoted) {
      if (c == '"') {
        if (position_ < text_.size() && text_[position_] == '"') {
          cell += '"';
          ++position_;
        } else {
          quoted = false;
        }
      } else {
        if (c == '\n') ++line_;
        cell += c;
      }
    } else if (c == '"') {
      quoted = true;
    } else if (c == ';') {
      record.cells.push_back(std::move(cell));
      cell.clear();
    } else if (c == '\n' || (c == '\r' && position_ < text_.size() && text_[position_] == '\n')) {
      if (c == '\r') ++position_;
      ++line_;
      break;
    } else {
      cell += c;
    }
  }
  record.cells.push_back(std::move(cell));
  return true;
}

void AppendCsvCell(std::string& out, std::string_view cell) {
  if (std::none_of(cell.begin(), cell.end(), IsSpecial)) {
    out.append(cell);
    return;
  }
  out += '"';
  for (char c : cell) {
    if (c == '"') out += '"';
    out += c;
  }
  out += '"';
}

void AppendCsvLine(std::string& out, const std::vector<std::string>& cells) {
  for (std::size_t i = 0; i < cells.size(); ++i) {
    if (i > 0) out += ';';
    AppendCsvCell(out, cells[i]);
  }
  out += '\n';
}
