#pragma once

#include <optional>
#include <string>
#include <vector>

#include "batch_header.h"
#include "batch_row.h"
#include "input_record.h"
#include "result_writer.h"

// One output row at a time: the input cells in their places, then the results.
class OutputRowAssembler {
 public:
  // numbers: whether the writer stores numbers apart from their texts.
  OutputRowAssembler(const BatchHeader& header, bool numbers) : header_(header), numbers_(numbers) {}

  std::vector<OutputCell>& HeaderRow();

  // The input part has exactly the header's width: a short row is padded, the surplus cells of
  // a long row are kept, joined, in its last cell.
  std::vector<OutputCell>& Row(const InputRecord& record, const RowResults& results);

 private:
  bool SurplusIsEmpty(const InputRecord& record) const;
  std::optional<double> InputNumber(const InputCell& cell, const HeaderColumn& column) const;

  const BatchHeader& header_;
  bool numbers_;
  std::vector<OutputCell> cells_;
  std::string joined_;
};
