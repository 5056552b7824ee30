/*
 * Gathers rows in a buffer and hands it to the sink once 64 KiB are waiting, so the sink sees few
 * large writes. Finish must be called after the last row, or what is still held never reaches the
 * sink. A write that fails sets failed_, and from then on WriteRow and Finish return false without
 * touching the sink.
 */
#include "csv_writer.h"

#include <cstring>

#include "text/csv_cell.h"

namespace {

constexpr std::size_t kFlushSize = std::size_t{1} << 16;

}  // namespace

CsvWriter::CsvWriter(ByteSink& sink, bool byteOrderMark) : sink_(sink), buffer_(2 * kFlushSize, '\0') {
  if (byteOrderMark) {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    std::memcpy(buffer_.data(), kByteOrderMark.data(), kByteOrderMark.size());
    used_ = kByteOrderMark.size();
  }
}

bool CsvWriter::WriteRow(std::span<const OutputCell> cells) {
  if (failed_) return false;
  // The row is written straight into the buffer, which first gets the most room it can take.
  std::size_t room = 1;
  for (const OutputCell& cell : cells) room += CsvCellRoom(cell.text) + 1;
  if (buffer_.size() - used_ < room) {
    // Emptying the buffer is tried first; it grows only for a row that is larger than the whole
    // buffer.
    if (used_ > 0 && !Flush()) return false;
    if (buffer_.size() < room) buffer_.resize(room);
  }
  char* out = buffer_.data() + used_;
  for (std::size_t i = 0; i < cells.size(); ++i) {
    if (i > 0) *out++ = ';';
    const std::string_view text = cells[i].text;
    if (cells[i].plain) {
      std::memcpy(out, text.data(), text.size());
      out += text.size();
    } else {
      out = PutCsvCell(out, text);
    }
  }
  *out++ = '\n';
  used_ = static_cast<std::size_t>(out - buffer_.data());
  return used_ < kFlushSize || Flush();
}

bool CsvWriter::Finish() {
  return !failed_ && Flush();
}

bool CsvWriter::Flush() {
  if (!sink_.Write(std::string_view(buffer_.data(), used_), error_)) {
    failed_ = true;
    return false;
  }
  used_ = 0;
  return true;
}
