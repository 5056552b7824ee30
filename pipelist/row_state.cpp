#include "pipelist/row_state.h"

#include "batch/batch_row.h"
#include "fields/no_insulation.h"

RowState ComputeRowState(const BatchHeader& header, const InputRecord& record, const Sp61Norms* tables,
                         const RowDesignSettings& basis) {
  RowState state;
  state.blank = IsBlankRow(record);
  RowCalculation row;
  CalculateRow(header, record, tables, row, basis);
  if (state.blank) {
    // An empty row, as lavior-calc passes it over: nothing to show, nothing refused.
    return state;
  }
  std::vector<std::string_view> texts;
  texts.reserve(ResultColumns().size());
  for (const ResultColumn& column : ResultColumns()) texts.push_back(row.results.*(column.cell));
  state.results.Assign(texts);
  state.mode = row.mode;
  state.error = row.errorRussian.empty() ? row.error : row.errorRussian;
  state.errorColumn = row.errorColumn;
  if (!row.error.empty()) return state;
  state.flat = IsFlat(row.inputs);
  const Design& design = row.design;
  // A surface that needs no insulation (mode 2 without condensation) is an answer, not a refusal.
  if (design.outcome.Refused() && design.outcome.refusal != nullptr && !NoInsulationNeeded(design.outcome.refusal)) {
    state.refusal = design.outcome.refusal;
  }
  state.amounts = AmountsOf(header, record, row);
  return state;
}
