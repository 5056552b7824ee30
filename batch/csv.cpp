#include "csv.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

namespace {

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

// The cells of a record filled one after another. Those of the last row are written over,
// keeping their room; the surplus goes at the end.
class RecordCells {
 public:
  explicit RecordCells(InputRecord& record) : record_(record) {}

  std::string& Next() {
    if (used_ == record_.cells.size()) record_.cells.emplace_back();
    InputCell& cell = record_.cells[used_++];
    cell.text.clear();
    cell.isNumber = false;
    return cell.text;
  }
  void Finish() { record_.cells.resize(used_); }

 private:
  InputRecord& record_;
  std::size_t used_ = 0;
};

// A line without quotes, nearly every line: cut at its separators alone.
void ReadPlainLine(std::string_view line, char separator, InputRecord& record) {
  RecordCells cells(record);
  std::size_t start = 0;
  for (std::size_t at = line.find(separator); at != std::string_view::npos;
       at = line.find(separator, start)) {
    cells.Next().assign(line.substr(start, at - start));
    start = at + 1;
  }
  cells.Next().assign(line.substr(start));
  cells.Finish();
  if (Holds(line, '\0')) NoteNul(record);
}

// Where a record with quotes stands while its lines are read.
struct QuotedScan {
  std::string* cell;
  bool quoted = false;
  std::int64_t quoteLine = 0;  // where the open quote was opened
};

// Takes the line from `from` inside quotes up to the quote that closes them, or the whole rest;
// returns where reading goes on. "" inside quotes is one quote.
std::size_t ScanQuoted(std::string_view line, std::size_t from, QuotedScan& scan) {
  const std::size_t quote = line.find('"', from);
  if (quote == std::string_view::npos) {
    scan.cell->append(line.substr(from));
    return line.size();
  }
  scan.cell->append(line.substr(from, quote - from));
  if (quote + 1 < line.size() && line[quote + 1] == '"') {
    *scan.cell += '"';
    return quote + 2;
  }
  scan.quoted = false;
  return quote + 1;
}

// Where the run of plain characters from `from` ends: at the next separator or quote, or the
// line's end.
std::size_t PlainRunEnd(std::string_view line, std::size_t from, char separator) {
  const auto stop = std::find_if(line.begin() + static_cast<std::ptrdiff_t>(from), line.end(),
                                 [separator](char c) { return c == separator || c == '"'; });
  return static_cast<std::size_t>(stop - line.begin());
}

// Takes one line of a record with quotes into its cells.
void ScanLine(std::string_view line, std::int64_t lineNumber, char separator, RecordCells& cells,
              QuotedScan& scan) {
  for (std::size_t i = 0; i < line.size();) {
    if (scan.quoted) {
      i = ScanQuoted(line, i, scan);
      continue;
    }
    // Plain characters up to the next separator or quote go in as one run.
    const std::size_t end = PlainRunEnd(line, i, separator);
    scan.cell->append(line.substr(i, end - i));
    if (end == line.size()) return;
    if (line[end] == '"') {
      scan.quoted = true;
      scan.quoteLine = lineNumber;
    } else {
      scan.cell = &cells.Next();
    }
    i = end + 1;
  }
}

Fault UnclosedQuote(std::int64_t line) {
  const std::string number = std::to_string(line);
  return {"line " + number + ": a quote opened in this line is never closed",
          "строка " + number + ": кавычка, открытая в этой строке, не закрыта"};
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
  record.problem.clear();
  record.problemRussian.clear();
  if (Holds(line, '"')) return ReadQuoted(line, record);
  ReadPlainLine(line, separator_, record);
  return true;
}

bool CsvReader::ReadQuoted(std::string_view line, InputRecord& record) {
  RecordCells cells(record);
  QuotedScan scan{&cells.Next(), false, 0};
  std::size_t recordSize = 0;
  for (;;) {
    ScanLine(line, lines_.LineNumber(), separator_, cells, scan);
    if (!scan.quoted) {
      cells.Finish();
      // A record of one line holds a NUL only where the line does.
      if (recordSize != 0 || Holds(line, '\0')) NoteNul(record);
      return true;
    }
    // The quoted cell goes on in the next line, with the line break as part of it.
    recordSize += line.size() + 1;
    if (recordSize > kLongestRecord || !lines_.Next(line)) {
      error_ = lines_.Error().Empty() ? UnclosedQuote(scan.quoteLine) : lines_.Error();
      return false;
    }
    *scan.cell += '\n';
  }
}
