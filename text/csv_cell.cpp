#include "csv_cell.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "byte_words.h"

namespace {

// Whether the cell holds a byte that writing it must take care of: the separator, a quote, a
// line end or a NUL. Eight bytes are tested at a time, as nearly every cell has none of them.
bool HoldsSpecial(std::string_view cell, char separator) {
  using namespace byte_words;
  std::size_t i = 0;
  for (; i + 8 <= cell.size(); i += 8) {
    // Every byte below 14 is looked at again one by one: CR, LF and NUL are among them.
    const std::uint64_t word = Load(cell.data() + i);
    if (Has(word, static_cast<unsigned char>(separator)) || Has(word, '"') || HasBelow(word, '\r' + 1)) break;
  }
  for (; i < cell.size(); ++i) {
    const char c = cell[i];
    if (c == separator || c == '"' || c == '\r' || c == '\n' || c == '\0') return true;
  }
  return false;
}

bool NeedsQuotes(std::string_view cell, char separator) {
  return std::any_of(cell.begin(), cell.end(),
                     [separator](char c) { return c == separator || c == '"' || c == '\r' || c == '\n'; });
}

}  // namespace

char* PutCsvCell(char* out, std::string_view cell, char separator) {
  // Nearly every cell is plain text: one pass finds out, and it is copied whole.
  if (!HoldsSpecial(cell, separator)) {
    std::memcpy(out, cell.data(), cell.size());
    return out + cell.size();
  }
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
