#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "fault.h"

// The lines of a text read in blocks from a descriptor (a file, a pipe, a FIFO) or from memory,
// each as UTF-8: a leading byte-order mark is dropped. Line ends (LF or CRLF) are not part of a
// line.
//
// The encoding is decided once for the whole text, from the first block (kEncodingBlock bytes
// from the first line with bytes above ASCII): UTF-8 where most of its non-ASCII bytes form UTF-8,
// else Windows-1251. A later line that is not UTF-8 in a UTF-8 text stops the reading with a
// message rather than come out in two encodings. A text that is no CSV at all (UTF-16, an old
// .xls, a ZIP archive, CR-only line ends) stops at once with a message saying what it is.
class LineReader {
 public:
  static constexpr std::size_t kLongestLine = std::size_t{1} << 20;
  static constexpr std::size_t kEncodingBlock = std::size_t{1} << 16;

  explicit LineReader(int descriptor);
  explicit LineReader(std::string_view text);

  // The next line, valid until the next call; false at the end or on an error.
  bool Next(std::string_view& line);

  std::int64_t LineNumber() const { return lineNumber_; }  // of the line last returned, from 1
  const Fault& Error() const { return error_; }            // empty unless reading failed
  bool SawWindows1251() const { return sawWindows1251_; }

 private:
  enum class Encoding { Undecided, Utf8, Windows1251 };

  bool Fill();
  bool CheckStart();
  void DecideEncoding(std::string_view block);

  int descriptor_ = -1;
  std::string buffer_;
  std::string_view data_;  // the unread part: of buffer_, or of the text in memory
  bool atEnd_ = false;
  std::int64_t lineNumber_ = 0;
  std::string converted_;
  Fault error_;
  bool sawWindows1251_ = false;
  bool started_ = false;
  Encoding encoding_ = Encoding::Undecided;
};
