#pragma once

#include <string>
#include <string_view>
#include <vector>

// Semicolon-separated values as spreadsheet programs in a Russian locale write them: cells may
// be quoted ("" inside quotes is one quote, and quoted cells may hold ; and line breaks); lines
// end in LF or CRLF.
struct CsvRecord {
  int line = 0;  // the line the record starts on, counted from 1
  std::vector<std::string> cells;
};

class CsvReader {
 public:
  explicit CsvReader(std::string_view text);

  // Reads the next record; false at the end of the text. Empty lines are passed over.
  bool Next(CsvRecord& record);

 private:
  std::string_view text_;
  std::size_t position_ = 0;
  int line_ = 1;
};

// Appends one cell, quoted where it holds a separator, a quote or a line break.
void AppendCsvCell(std::string& out, std::string_view cell);

// Appends the cells as one line ending in LF.
void AppendCsvLine(std::string& out, const std::vector<std::string>& cells);
