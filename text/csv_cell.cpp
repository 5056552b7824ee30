#include "csv_cell.h"

#include <algorithm>
#include <cstring>

namespace {

// Whether the cell holds a byte that writing it must take care of: the separator, a quote, a
// line end or a NUL.
bool HoldsSpecial(std::string_view cell, char separator) {
  return std::any_of(cell.begin(), cell.end(), [separator](char c) {
    return c == separator || c == '"' || c == '\r' || c == '\n' || c == '\0';
  });
}

bool NeedsQuotes(std::string_view cell, char separator) {
  return std::any_of(cell.begin(), cell.end(),
                     [separator](char c) { return c == separator || c == '"' || c == '\r' || c == '\n'; });
}

}  // namespace

char* PutCsvCell(char* out, std::string_view cell, char separator) {
  // Nearly every cell is plain text: one pass finds out, and it is copied whole.
  if (!HoldsSpecial(cell, separator)) return std::copy(cell.begin(), cell.end(), out);
  const bool quoted = NeedsQuotes(cell, separator);
  if (quoted) *out++ = '"';
  for (char c : cell) {
    if (c == '"' && quoted) {
      *out++ = '"';
      *out++ = '"';
    } else if (c == '\0') {
      // A NUL would end the text for many readers: written as U+FFFD, the row's error says why.
      constexpr std::string_view kReplacement = "\xEF\xBF\xBD";
      out = std::copy(kReplacement.begin(), kReplacement.end(), out);
    } else {
      *out++ = c;
    }
  }
  if (quoted) *out++ = '"';
  return out;
}

void AppendCsvCell(std::string& out, std::string_view cell, char separator) {
  const std::size_t start = out.size();
  out.resize(start + CsvCellRoom(cell));
  out.resize(static_cast<std::size_t>(PutCsvCell(out.data() + start, cell, separator) - out.data()));
}

void AppendCsvLine(std::string& out, const std::vector<std::string>& cells) {
  for (std::size_t i = 0; i < cells.size(); ++i) {
    if (i > 0) out += ';';
    AppendCsvCell(out, cells[i]);
  }
  out += '\n';
}
