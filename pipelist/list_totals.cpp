/*
 * Sums the kept row states and words the sums for the user. TotalsOf skips blank rows, counts
 * refused ones without adding their figures, and treats ordering and heat loss apart, since a row
 * may have one without the other. TotalsLines makes the text, passing its measured amounts through
 * Grouped.
 */
#include "pipelist/list_totals.h"

#include "fields/field_text.h"

namespace {

constexpr double kSecondsPerHour = 3600.0;
constexpr double kJoulesPerGigajoule = 1e9;

// A number of the totals with its thousands apart, as an engineer writes them: «500 414,8». The
// space does not break.
std::string Grouped(const char* format, double value) {
  std::string text = FormatValue(format, value);
  const std::size_t digitsStart = text.front() == '-' ? 1 : 0;
  std::size_t end = text.find(',');
  if (end == std::string::npos) end = text.size();
  // Goes from the decimal comma leftwards, so an insertion does not shift the places still to
  // come. In "500414,8" the comma is at 6: a space goes in at 3, and 3 is not above 3, so it
  // stops. Counting from after the minus keeps "-500" from becoming "- 500".
  for (std::size_t at = end; at > digitsStart + 3; at -= 3) text.insert(at - 3, "\u00A0");
  return text;
}

}  // namespace

ListTotals TotalsOf(const std::vector<RowState>& rows) {
  ListTotals totals;
  for (const RowState& row : rows) {
    if (row.blank) continue;
    ++totals.rows;
    if (row.Refused()) {
      ++totals.refused;
      continue;
    }
    if (row.ordered) {
      for (const OrderedStock& kind : row.stock) totals.materialByStockMm[kind.thicknessMm] += kind.material;
      totals.material += row.material;
      totals.cladding += row.cladding;
    }
    if (row.heatLoss) {
      totals.heatLoss += *row.heatLoss;
      const double hours = row.longService ? kHoursOver5000 : kHoursUpTo5000;
      // Watts times seconds are joules: 100 W over 5000 h is 100 × 5000 × 3600 = 1.8e9 J, or 1.8
      // GJ.
      totals.yearlyHeatLoss += *row.heatLoss * hours * kSecondsPerHour / kJoulesPerGigajoule;
    }
  }
  return totals;
}

const char* const kYearlyLossNote =
    "Потери за год: строка «свыше 5000 ч» — 8400 ч (круглый год без двухнедельного ремонта), "
    "иначе 5000 ч (наибольшее для этого выбора). Потери — при толщине в конструкции; режим 5 — "
    "обеих труб канала; приток тепла к холодным объектам не вычитается.";

std::vector<std::string> TotalsLines(const ListTotals& totals) {
  const auto number = Grouped;
  std::string material = "Материал к заказу: ";
  if (totals.materialByStockMm.empty()) {
    material += "нет";
  } else {
    for (const auto& [stockMm, cubicMetres] : totals.materialByStockMm) {
      material += number("%1.0f", stockMm) + " мм — " + number("%1.3f", cubicMetres) + " м³; ";
    }
    material += "всего " + number("%1.3f", totals.material) + " м³";
  }
  return {
      material,
      "Покрывной слой: " + number("%1.2f", totals.cladding) + " м²",
      "Тепловые потери при толщине в конструкции: " + number("%1.1f", totals.heatLoss) + " Вт; за год " +
          number("%1.2f", totals.yearlyHeatLoss) + " ГДж",
      "Строк: " + std::to_string(totals.rows) + ", не рассчитано: " + std::to_string(totals.refused),
  };
}
