#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The lines of a text read in blocks from a descriptor (a file, a pipe, a FIFO) or from memory,
// each as UTF-8: a leading byte-order mark is dropped, a line that is not UTF-8 is taken as
// Windows-1251. Line ends (LF or CRLF) are not part of a line.
class LineReader {
 public:
  static constexpr std::size_t kLongestLine = std::size_t{1} << 20;

  explicit LineReader(int descriptor);
  explicit LineReader(std::string_view text);

  // The next line, valid until the next call; false at the end or on an error.
  bool Next(std::string_view& line);

  std::int64_t LineNumber() const { return lineNumber_; }  // of the line last returned, from 1
  const std::string& Error() const { return error_; }      // "" unless reading failed
  bool SawWindows1251() const { return sawWindows1251_; }

 private:
  bool Fill();

  int descriptor_ = -1;
  std::string buffer_;
  std::string_view data_;  // the unread part: of buffer_, or of the text in memory
  bool atEnd_ = false;
  std::int64_t lineNumber_ = 0;
  std::string converted_;
  std::string error_;
  bool sawWindows1251_ = false;
};
