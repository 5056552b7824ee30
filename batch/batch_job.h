#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/calc_inputs.h"
#include "engine/calc_outcome.h"
#include "engine/design.h"

class ExplainWriter;
class RecordSource;
class ResultWriter;
struct Sp61Norms;

// A row the calculation ran for, as the reports see it.
struct ComputedRow {
  std::int64_t dataRow;  // from 1, counting the rows that carry something
  std::int64_t line;     // where the row starts in the input
  const CalcInputs& inputs;
  const CalcOutcome& outcome;
  std::string_view nameCell;  // the cell of the column reports are named after, or ""
  const Design& design;       // the layer's product to order and check, under the row's norms
};

// Called after every computed row; returns an error text, or "" when all went well.
using ComputedRowHook = std::function<std::string(const ComputedRow& row)>;

struct BatchOptions {
  std::string nameColumn;                             // the column reports are named after
  ComputedRowHook hook;                               // e.g. the report of every row
  ExplainWriter* explain = nullptr;                   // how every row came about, or none
  std::function<void(std::string_view)> diagnostics;  // "line N: ..." lines for standard error
  const Sp61Norms* sp61Tables = nullptr;              // for rows under SP 61; loaded at start
};

// Why a run ended before the end of its input.
enum class BatchStop { None, Header, Input, Output };

struct BatchRun {
  bool everyRowUnderstood = true;
  bool hookFailed = false;
  BatchStop stop = BatchStop::None;
  std::string stopReason;  // the message for a stop, said once
  std::int64_t rows = 0;   // rows written
};

// Computes every row of a batch list exactly as the window's calculate button would, each on a
// fresh engine, streaming: one row in memory at a time. A header that cannot be understood
// stops the run before any row is computed or written.
BatchRun RunBatch(RecordSource& input, ResultWriter& output, const BatchOptions& options = {});

// A CSV text through RunBatch into a CSV text without a byte-order mark.
struct BatchTextRun {
  BatchRun run;
  std::string output;
  std::string diagnostics;
};
BatchTextRun RunBatchOnText(std::string_view csv, const BatchOptions& options = {});
