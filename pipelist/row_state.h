#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "batch/batch_header.h"
#include "batch/batch_row.h"
#include "batch/input_record.h"
#include "engine/product_order.h"
#include "pipelist/packed_texts.h"

// What the table keeps of one row's calculation: the result cells, why the row was refused
// and which cell was at fault, and the amounts the totals add up. The calculation's record is
// not kept (it takes kilobytes a row): a row's report and record compute the row again.
struct RowState {
  PackedTexts results;               // one text per result column, as lavior-calc writes them
  std::string error;                 // why the row was not computed, in Russian, or ""
  std::optional<std::size_t> errorColumn;  // the input column at fault
  std::string refusal;               // the calculation refused the inputs: its message, or ""
  int mode = 0;                      // 0 when the mode cell does not name one
  bool blank = false;                // nothing typed in the row
  bool flat = false;                 // a flat surface, which reads no pipe diameter

  // The product ordered for the row: its kinds of stock with their material, and the amounts for
  // the run (both pipes of a channel).
  bool ordered = false;
  FixedList<OrderedStock, kMaxStockKinds> stock;
  double material = 0.0;  // m³
  double cladding = 0.0;  // m²
  // Heat loss of the run at the installed thickness, W (see list_totals.h), when there is one.
  std::optional<double> heatLoss;
  bool longService = false;  // the row runs more than 5000 h a year

  bool Refused() const { return !error.empty() || !refusal.empty(); }
  // The message a refused row shows and a screen reader reads.
  std::string Why() const { return error.empty() ? refusal : error; }
};

// The row computed as lavior-calc computes it, its empty design cells standing for the basis.
RowState ComputeRowState(const BatchHeader& header, const InputRecord& record, const Sp61Norms* tables,
                         const RowDesignSettings& basis);
