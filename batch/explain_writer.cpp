#include "explain_writer.h"

#include <charconv>

#include "engine/design.h"
#include "fields/calc_record_json.h"
#include "fields/json_string.h"

namespace {

// A record takes about 3 kB: large writes keep the system calls few.
constexpr std::size_t kFlushSize = std::size_t{1} << 20;

void AppendInteger(std::string& out, std::int64_t value) {
  char digits[24];
  const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  out.append(digits, end);
}

}  // namespace

ExplainWriter::ExplainWriter(ByteSink& sink) : sink_(sink) {
  buffer_.reserve(2 * kFlushSize);
}

void ExplainWriter::RowKeys(std::int64_t line, std::int64_t dataRow) {
  buffer_ += "{\"line\":";
  AppendInteger(buffer_, line);
  buffer_ += ",\"row\":";
  AppendInteger(buffer_, dataRow);
  buffer_ += ",\"error\":";
}

bool ExplainWriter::Computed(std::int64_t line, std::int64_t dataRow, const Design& design) {
  if (failed_) return false;
  RowKeys(line, dataRow);
  buffer_ += "null";
  // The record's own members after the row's keys, then the order and the check.
  const CalcRecord& record = design.outcome.record;
  AppendCalcRecordMembers(buffer_, record, record.mode);
  buffer_ += ",\"order\":";
  AppendProductOrderJson(buffer_, design.order);
  buffer_ += ",\"check\":";
  AppendInstalledCheckJson(buffer_, design.check);
  buffer_ += '}';
  return EndLine();
}

bool ExplainWriter::NotComputed(std::int64_t line, std::int64_t dataRow, std::string_view error) {
  if (failed_) return false;
  RowKeys(line, dataRow);
  AppendJsonString(buffer_, error);
  buffer_ += ",\"mode\":null,\"calculated\":false}";
  return EndLine();
}

bool ExplainWriter::EndLine() {
  buffer_ += '\n';
  return buffer_.size() < kFlushSize || Flush();
}

bool ExplainWriter::Finish() {
  return !failed_ && Flush();
}

bool ExplainWriter::Flush() {
  if (!sink_.Write(buffer_, error_)) {
    failed_ = true;
    return false;
  }
  buffer_.clear();
  return true;
}
