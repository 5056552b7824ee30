#include "explain_writer.h"

#include <charconv>

#include "engine/design.h"
#include "fields/calc_record_json.h"
#include "text/json_string.h"

namespace {

// A record takes about 3 kB: large writes keep the system calls few.
constexpr std::size_t kFlushSize = std::size_t{1} << 20;

void AppendInteger(TextBuffer& out, std::int64_t value) {
  constexpr std::size_t kRoom = 24;
  char* at = out.Room(kRoom);
  out.Advance(std::to_chars(at, at + kRoom, value).ptr);
}

}  // namespace

// Room past the flush size for the row that crosses it; a longer row makes the buffer grow.
ExplainWriter::ExplainWriter(ByteSink& sink) : sink_(sink), buffer_(kFlushSize + kFlushSize / 4) {}

void ExplainWriter::RowKeys(std::int64_t line, std::int64_t dataRow) {
  buffer_.Append("{\"line\":");
  AppendInteger(buffer_, line);
  buffer_.Append(",\"row\":");
  AppendInteger(buffer_, dataRow);
  buffer_.Append(",\"error\":");
}

bool ExplainWriter::Computed(std::int64_t line, std::int64_t dataRow, const Design& design) {
  if (failed_) return false;
  RowKeys(line, dataRow);
  buffer_.Append("null");
  // The record's own members after the row's keys, then the order and the check.
  AppendCalcRecordMembers(buffer_, design.outcome, design.outcome.record.mode);
  buffer_.Append(",\"order\":");
  AppendProductOrderJson(buffer_, design.order);
  buffer_.Append(",\"check\":");
  AppendInstalledCheckJson(buffer_, design.check);
  buffer_.Append('}');
  return EndLine();
}

bool ExplainWriter::NotComputed(std::int64_t line, std::int64_t dataRow, std::string_view error) {
  if (failed_) return false;
  RowKeys(line, dataRow);
  AppendJsonString(buffer_, error);
  buffer_.Append(",\"mode\":null,\"calculated\":false}");
  return EndLine();
}

bool ExplainWriter::EndLine() {
  buffer_.Append('\n');
  return buffer_.Size() < kFlushSize || Flush();
}

bool ExplainWriter::Finish() {
  return !failed_ && Flush();
}

bool ExplainWriter::Flush() {
  if (!sink_.Write(buffer_.View(), error_)) {
    failed_ = true;
    return false;
  }
  buffer_.Clear();
  return true;
}
