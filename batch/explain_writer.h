#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "text/text_buffer.h"
#include "result_writer.h"

struct Design;

// How every row came about, as JSON Lines: one object per output row, in the same order. A
// computed row is the mode's calculation record (fields/calc_record_json.h) with the row's own
// keys in front and the product to order and the check at the installed thickness after it
// ("order", "check"); a row that was not computed has its error instead:
//
//   {"line":2,"row":1,"error":null,"mode":1,"calculated":true,...}
//   {"line":3,"row":2,"error":"column 'mode': '9' is not 1..5","mode":null,"calculated":false}
class ExplainWriter {
 public:
  explicit ExplainWriter(ByteSink& sink);

  // line: where the row starts in the input; dataRow: its place among the output rows.
  bool Computed(std::int64_t line, std::int64_t dataRow, const Design& design);
  bool NotComputed(std::int64_t line, std::int64_t dataRow, std::string_view error);
  // Writes out what is still held; false when anything could not be written.
  bool Finish();
  const Fault& Error() const { return error_; }

 private:
  void RowKeys(std::int64_t line, std::int64_t dataRow);
  bool EndLine();
  bool Flush();

  ByteSink& sink_;
  TextBuffer buffer_;
  Fault error_;
  bool failed_ = false;
};
