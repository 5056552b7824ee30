#include "csv_writer.h"

#include "csv.h"

namespace {

constexpr std::size_t kFlushSize = std::size_t{1} << 16;

}  // namespace

CsvWriter::CsvWriter(ByteSink& sink, bool byteOrderMark) : sink_(sink) {
  buffer_.reserve(2 * kFlushSize);
  if (byteOrderMark) buffer_ = "\xEF\xBB\xBF";
}

bool CsvWriter::WriteRow(std::span<const OutputCell> cells) {
  if (failed_) return false;
  for (std::size_t i = 0; i < cells.size(); ++i) {
    if (i > 0) buffer_ += ';';
    if (cells[i].plain) {
      buffer_.append(cells[i].text);
    } else {
      AppendCsvCell(buffer_, cells[i].text);
    }
  }
  buffer_ += '\n';
  return buffer_.size() < kFlushSize || Flush();
}

bool CsvWriter::Finish() {
  return !failed_ && Flush();
}

bool CsvWriter::Flush() {
  if (!sink_.Write(buffer_, error_)) {
    failed_ = true;
    return false;
  }
  buffer_.clear();
  return true;
}
