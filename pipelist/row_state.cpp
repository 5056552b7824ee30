#include "pipelist/row_state.h"

#include "batch/batch_row.h"
#include "batch/number_cell.h"
#include "fields/input_slots.h"
#include "fields/no_insulation.h"

namespace {

// The heat the run loses at the layer as fitted: the check's flux (modes 1 to 3, with K) over
// the run; mode 5 both pipes' losses at the installed layer (with K under SP 61). Heat flowing
// in (a cold object) is no loss and is left out.
std::optional<double> HeatLoss(const CalcInputs& inputs, const Design& design) {
  const double run = design.order.run;
  const InstalledCheck& check = design.check;
  if (ModeOf(inputs) == 5) {
    if (!check.supplyLoss || !check.returnLoss) return std::nullopt;
    return (*check.supplyLoss + *check.returnLoss) * check.supportFactor.value_or(1.0) * run;
  }
  if (!design.check.heatFlux || *design.check.heatFlux <= 0.0) return std::nullopt;
  return *design.check.heatFlux * run;
}

// Whether the row says it runs more than 5000 h a year: its mode's option, or for a mode that
// does not ask (mode 3) the flag as typed in the row.
bool LongService(const BatchHeader& header, const InputRecord& record, const CalcInputs& inputs) {
  if (const int flag = InputOptionFlag(inputs, ModeOption::Hours); flag >= 0) return flag == 1;
  for (std::size_t i = 0; i < header.columns.size() && i < record.cells.size(); ++i) {
    const BatchColumn* input = header.columns[i].input;
    if (input != nullptr && input->kind == ColumnKind::Flag && input->option == ModeOption::Hours) {
      return TrimCell(record.cells[i].text) == "1";
    }
  }
  return false;
}

}  // namespace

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
  state.longService = LongService(header, record, row.inputs);
  if (design.order.Ordered()) {
    state.ordered = true;
    state.stock = design.order.stock;
    state.material = design.order.material;
    state.cladding = design.order.cladding;
  }
  state.heatLoss = HeatLoss(row.inputs, design);
  return state;
}
