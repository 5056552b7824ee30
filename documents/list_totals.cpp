#include "documents/list_totals.h"

#include "batch/batch_row.h"
#include "batch/number_cell.h"
#include "fields/field_text.h"
#include "fields/input_slots.h"

namespace {

constexpr double kSecondsPerHour = 3600.0;
constexpr double kJoulesPerGigajoule = 1e9;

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

// Whether the row says an option is set: its mode's option, or for a mode that does not ask
// the flag as typed in the row.
bool OptionSet(const BatchHeader& header, const InputRecord& record, const CalcInputs& inputs, ModeOption option) {
  if (const int flag = InputOptionFlag(inputs, option); flag >= 0) return flag == 1;
  for (std::size_t i = 0; i < header.columns.size() && i < record.cells.size(); ++i) {
    const BatchColumn* input = header.columns[i].input;
    if (input != nullptr && input->kind == ColumnKind::Flag && input->option == option) {
      return TrimCell(record.cells[i].text) == "1";
    }
  }
  return false;
}

// A number of the totals with its thousands apart, as an engineer writes them: «500 414,8». The
// space does not break.
std::string Grouped(std::string text) {
  const std::size_t digitsStart = !text.empty() && text.front() == '-' ? 1 : 0;
  std::size_t end = text.find(',');
  if (end == std::string::npos) end = text.size();
  for (std::size_t at = end; at > digitsStart + 3; at -= 3) text.insert(at - 3, "\u00A0");
  return text;
}

}  // namespace

SectionAmounts AmountsOf(const BatchHeader& header, const InputRecord& record, const RowCalculation& row) {
  SectionAmounts amounts;
  if (!row.error.empty()) return amounts;
  const Design& design = row.design;
  amounts.longService = OptionSet(header, record, row.inputs, ModeOption::Hours);
  // A heating channel's pipes are covered by no metal in the channel (the report says so too).
  amounts.metalCover = row.mode != 5 && OptionSet(header, record, row.inputs, ModeOption::Covering);
  if (design.order.Ordered()) {
    amounts.ordered = true;
    amounts.stock = design.order.stock;
    amounts.material = design.order.material;
    amounts.cladding = design.order.cladding;
  }
  amounts.heatLoss = HeatLoss(row.inputs, design);
  return amounts;
}

void AddToTotals(ListTotals& totals, bool blank, bool refused, const SectionAmounts& amounts) {
  if (blank) return;
  ++totals.rows;
  if (refused) {
    ++totals.refused;
    return;
  }
  if (amounts.ordered) {
    for (const OrderedStock& kind : amounts.stock) totals.materialByStockMm[kind.thicknessMm] += kind.material;
    totals.material += amounts.material;
    totals.cladding += amounts.cladding;
    (amounts.metalCover ? totals.metalCladding : totals.otherCladding) += amounts.cladding;
  }
  if (amounts.heatLoss) {
    totals.heatLoss += *amounts.heatLoss;
    const double hours = amounts.longService ? kHoursOver5000 : kHoursUpTo5000;
    totals.yearlyHeatLoss += *amounts.heatLoss * hours * kSecondsPerHour / kJoulesPerGigajoule;
  }
}

const char* const kYearlyLossNote =
    "Потери за год: строка «свыше 5000 ч» — 8400 ч (круглый год без двухнедельного ремонта), "
    "иначе 5000 ч (наибольшее для этого выбора). Потери — при толщине в конструкции; режим 5 — "
    "обеих труб канала; приток тепла к холодным объектам не вычитается.";

std::string MaterialText(double cubicMetres) { return FormatValue("%1.3f", cubicMetres); }

std::string CladdingText(double squareMetres) { return FormatValue("%1.2f", squareMetres); }

std::vector<std::string> TotalsLines(const ListTotals& totals) {
  std::string material = "Материал к заказу: ";
  if (totals.materialByStockMm.empty()) {
    material += "нет";
  } else {
    for (const auto& [stockMm, cubicMetres] : totals.materialByStockMm) {
      material += FormatValue("%1.0f", stockMm) + " мм — " + Grouped(MaterialText(cubicMetres)) + " м³; ";
    }
    material += "всего " + Grouped(MaterialText(totals.material)) + " м³";
  }
  return {
      material,
      "Покрывной слой: " + Grouped(CladdingText(totals.cladding)) + " м²",
      "Тепловые потери при толщине в конструкции: " + Grouped(FormatValue("%1.1f", totals.heatLoss)) +
          " Вт; за год " + Grouped(FormatValue("%1.2f", totals.yearlyHeatLoss)) + " ГДж",
      "Строк: " + std::to_string(totals.rows) + ", не рассчитано: " + std::to_string(totals.refused),
  };
}
