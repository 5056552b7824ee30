#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "input_record.h"
#include "line_reader.h"

// Separated values as spreadsheet programs write them (RFC 4180): the separator, ";", "," or a
// tab, is the one the header line uses most; cells may be quoted ("" inside quotes is one
// quote, and quoted cells may hold separators and line breaks). Empty lines are passed over.
class CsvReader : public RecordSource {
 public:
  // A quoted cell may span lines, but a record stops at this size: an unclosed quote must not
  // swallow the rest of a long list into memory.
  static constexpr std::size_t kLongestRecord = std::size_t{1} << 20;

  explicit CsvReader(LineReader& lines) : lines_(lines) {}

  bool Next(InputRecord& record) override;

  char Separator() const { return separator_; }

 private:
  // A record whose quoted cells may go on over the lines after its first.
  bool ReadQuoted(std::string_view line, InputRecord& record);

  LineReader& lines_;
  char separator_ = 0;  // found from the first line
  bool sawNote_ = false;
};

// The separator the line uses most outside quotes, ";" when it has none.
char DetectSeparator(std::string_view headerLine);
