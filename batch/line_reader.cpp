/*
 * Cuts blocks read from a descriptor, or a text in memory, into lines and hands each out as UTF-8.
 * Next moves data_ past each line and calls Fill when no line end is left in it; the first call
 * also checks the start of the text, and the first line with a byte above ASCII fixes the
 * encoding. Once error_ is set, Next keeps returning false.
 */
#include "line_reader.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "engine/utf8_text.h"
#include "input_signature.h"
#include "text_encoding.h"

namespace {

constexpr std::size_t kBlockSize = std::size_t{1} << 16;

bool HasHighBytes(std::string_view text) {
  return std::any_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
}

Fault TooLong(std::int64_t line) {
  const std::string number = std::to_string(line);
  return {"line " + number + " is longer than 1 MiB", "строка " + number + " длиннее 1 МиБ"};
}

}  // namespace

LineReader::LineReader(int descriptor) : descriptor_(descriptor) {
  buffer_.reserve(kBlockSize * 2);
}

// With atEnd_ set from the start Fill is never called, so the text is not copied and must outlive
// the reader.
LineReader::LineReader(std::string_view text) : data_(text), atEnd_(true) {}

bool LineReader::Fill() {
  // Keep the unread part at the front and read one more block behind it.
  const std::string rest(data_);
  // rest is a copy because data_ may point into buffer_, which is overwritten here and may move
  // when it grows.
  buffer_.assign(rest);
  const std::size_t kept = buffer_.size();
  buffer_.resize(kept + kBlockSize);
  for (;;) {
    const ssize_t got = ::read(descriptor_, buffer_.data() + kept, kBlockSize);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      error_ = SystemFault(errno);
      buffer_.resize(kept);
      data_ = buffer_;
      return false;
    }
    buffer_.resize(kept + static_cast<std::size_t>(got));
    if (got == 0) atEnd_ = true;
    data_ = buffer_;
    return true;
  }
}

bool LineReader::CheckStart() {
  started_ = true;
  // Up to the first line end: a list coming slowly through a pipe is read as it comes.
  while (data_.find('\n') == std::string_view::npos && data_.size() < kEncodingBlock && !atEnd_) {
    const std::size_t before = data_.size();
    if (!Fill()) return false;
    if (data_.size() == before) break;
  }
  error_ = RefusedTextStart(data_);
  return error_.Empty();
}

void LineReader::DecideEncoding(std::string_view block) {
  std::size_t utf8 = 0;
  std::size_t other = 0;
  for (std::size_t i = 0; i < block.size();) {
    if (static_cast<unsigned char>(block[i]) < 0x80) {
      ++i;
      continue;
    }
    const std::size_t length = Utf8SequenceLength(block.substr(i));
    // A sequence cut off by the end of the block counts for neither.
    if (length == 0 && block.size() - i < 4 && !atEnd_) break;
    if (length == 0) {
      ++other;
      ++i;
    } else {
      ++utf8;
      i += length;
    }
  }
  // One count per sequence stands against one per stray byte, a tie going to UTF-8: a whole text
  // of the bytes E4 E0 20 gives 0 to 2 and so Windows-1251.
  encoding_ = utf8 >= other ? Encoding::Utf8 : Encoding::Windows1251;
}

bool LineReader::Next(std::string_view& line) {
  if (!error_.Empty()) return false;
  if (!started_ && !CheckStart()) return false;
  std::size_t end = data_.find('\n');
  while (end == std::string_view::npos && !atEnd_) {
    if (data_.size() > kLongestLine) {
      error_ = TooLong(lineNumber_ + 1);
      return false;
    }
    // The bytes searched so far hold no line end and keep their offsets when Fill moves them, so
    // only the new block is searched.
    const std::size_t searched = data_.size();
    if (!Fill()) return false;
    end = data_.find('\n', searched);
  }
  if (end == std::string_view::npos) {
    if (data_.empty()) return false;
    end = data_.size();
  }
  // The loop doesn't see a long line whose end came with the last block, nor one in a text from
  // memory.
  if (end > kLongestLine) {
    error_ = TooLong(lineNumber_ + 1);
    return false;
  }
  line = data_.substr(0, end);
  if (encoding_ == Encoding::Undecided && HasHighBytes(line)) {
    DecideEncoding(data_.substr(0, std::max(end, kEncodingBlock)));
  }
  data_.remove_prefix(end < data_.size() ? end + 1 : end);
  ++lineNumber_;
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  if (lineNumber_ == 1 && line.starts_with("\xEF\xBB\xBF")) line.remove_prefix(3);
  // A line with high bytes has had the encoding decided above, so Undecided here means plain
  // ASCII, which needs neither conversion nor check.
  if (encoding_ == Encoding::Windows1251 && HasHighBytes(line)) {
    converted_.clear();
    AppendWindows1251AsUtf8(converted_, line);
    line = converted_;
    sawWindows1251_ = true;
  } else if (encoding_ == Encoding::Utf8 && !IsValidUtf8(line)) {
    const std::string number = std::to_string(lineNumber_);
    error_ = {
        "line " + number + " is not UTF-8, though the text is (by its start); save the file in one encoding",
        "строка " + number +
            " не в UTF-8, хотя текст (по его началу) в UTF-8; сохраните файл в одной кодировке"};
    return false;
  }
  return true;
}
