#include "csv.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

namespace {

// Where the run of plain characters from `from` ends: at the next separator or quote, or the
// line's end.
std::size_t PlainRunEnd(std::string_view line, std::size_t from, char separator) {
  const auto stop = std::find_if(line.begin() + static_cast<std::ptrdiff_t>(from), line.end(),
                                 [separator](char c) { return c == separator || c == '"'; });
  return static_cast<std::size_t>(stop - line.begin());
}

// Calls take(where) for each separator of a line, in order.
template <typename Take>
void ForEachSeparator(std::string_view line, char separator, Take take) {
  for (std::size_t at = line.find(separator); at != std::string_view::npos; at = line.find(separator, at + 1))
    take(at);
}

bool Holds(std::string_view text, char c) {
  return std::memchr(text.data(), c, text.size()) != nullptr;
}

// A NUL in a cell is no text any reader expects: the row is not computed, and the cell is
// written with U+FFFD in its place.
void NoteNul(InputRecord& record) {
  for (std::size_t column = 0; column < record.cells.size(); ++column) {
    if (record.cells[column].text.find('\0') != std::string::npos) {
      record.problem = "column " + std::to_string(column + 1) + ": the cell holds a NUL character";
      record.problemRussian = "столбец " + std::to_string(column + 1) + ": в ячейке символ NUL";
      return;
    }
  }
}

}  // namespace

char DetectSeparator(std::string_view headerLine) {
  struct Count {
    char separator;
    std::size_t count;
  };
  std::array<Count, 3> counts = {{{';', 0}, {',', 0}, {'\t', 0}}};
  bool quoted = false;
  for (char c : headerLine) {
    if (c == '"') quoted = !quoted;
    if (quoted) continue;
    for (Count& candidate : counts) {
      if (c == candidate.separator) ++candidate.count;
    }
  }
  const Count& most = *std::max_element(counts.begin(), counts.end(),
                                        [](const Count& a, const Count& b) { return a.count < b.count; });
  return most.count > 0 ? most.separator : ';';
}

bool CsvReader::Next(InputRecord& record) {
  std::string_view line;
  do {
    if (!lines_.Next(line)) {
      if (!lines_.Error().Empty()) error_ = lines_.Error();
      return false;
    }
  } while (line.empty());
  if (separator_ == 0) separator_ = DetectSeparator(line);
  if (lines_.SawWindows1251() && !sawNote_) {
    note_ = "note: the input is not UTF-8; it is read as Windows-1251";
    sawNote_ = true;
  }

  record.line = lines_.LineNumber();
  verbatim_ = {};
  record.problem.clear();
  record.problemRussian.clear();
  // The cells of the last row are written over, keeping their room; the surplus goes at the end.
  std::size_t used = 0;
  if (!Holds(line, '"')) {
    // A line without quotes, nearly every line, is cut at its separators alone.
    const auto cellUpTo = [&record, &used, line](std::size_t start, std::size_t end) {
      if (used == record.cells.size()) record.cells.emplace_back();
      InputCell& cell = record.cells[used++];
      cell.text.clear();
      cell.text.append(line.data() + start, end - start);
      cell.isNumber = false;
    };
    std::size_t start = 0;
    ForEachSeparator(line, separator_, [&](std::size_t at) {
      cellUpTo(start, at);
      start = at + 1;
    });
    cellUpTo(start, line.size());
    record.cells.resize(used);
    const bool nul = Holds(line, '\0');
    if (nul) NoteNul(record);
    if (!nul && separator_ == ';' && !Holds(line, '\r')) verbatim_ = line;
    return true;
  }
  const auto nextCell = [&record, &used]() {
    if (used == record.cells.size()) record.cells.emplace_back();
    InputCell& next = record.cells[used++];
    next.text.clear();
    next.isNumber = false;
    return &next.text;
  };
  std::string* cell = nextCell();
  std::size_t recordSize = 0;
  bool quoted = false;
  std::int64_t quoteLine = 0;
  for (;;) {
    std::size_t i = 0;
    while (i < line.size()) {
      if (!quoted) {
        // Plain characters up to the next separator or quote go in as one run.
        const std::size_t end = PlainRunEnd(line, i, separator_);
        cell->append(line.substr(i, end - i));
        i = end;
        if (i >= line.size()) break;
        if (line[i] == '"') {
          quoted = true;
          quoteLine = lines_.LineNumber();
        } else {
          cell = nextCell();
        }
        ++i;
      } else {
        const std::size_t quote = line.find('"', i);
        if (quote == std::string_view::npos) {
          cell->append(line.substr(i));
          i = line.size();
        } else {
          cell->append(line.substr(i, quote - i));
          if (quote + 1 < line.size() && line[quote + 1] == '"') {
            *cell += '"';
            i = quote + 2;
          } else {
            quoted = false;
            i = quote + 1;
          }
        }
      }
    }
    if (!quoted) {
      record.cells.resize(used);
      // A record of one line holds a NUL only where the line does. A quoted record is never
      // copied as it stands: its cells are written back without the quotes that made them.
      if (recordSize != 0 || Holds(line, '\0')) NoteNul(record);
      return true;
    }
    // The quoted cell goes on in the next line, with the line break as part of it.
    recordSize += line.size() + 1;
    if (recordSize > kLongestRecord || !lines_.Next(line)) {
      if (!lines_.Error().Empty()) {
        error_ = lines_.Error();
      } else {
        const std::string line = std::to_string(quoteLine);
        error_ = {"line " + line + ": a quote opened in this line is never closed",
                  "строка " + line + ": кавычка, открытая в этой строке, не закрыта"};
      }
      return false;
    }
    *cell += '\n';
  }
}
