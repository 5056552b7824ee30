#pragma once

#include <map>
#include <string>
#include <vector>

#include "pipelist/row_state.h"

// The operating hours a year the heat loss is counted over, by the row's hours option: a row up
// to 5000 h counts the most that option allows, 5000 h; a row over 5000 h counts a heating
// network in service all year less its yearly two-week repair stop, 8760 − 360 = 8400 h.
inline constexpr double kHoursUpTo5000 = 5000.0;
inline constexpr double kHoursOver5000 = 8400.0;

// The sums of a pipe list, as shown under the table and printed at the end.
struct ListTotals {
  std::map<double, double> materialByStockMm;  // m³ by the stock thickness of the layers
  double material = 0.0;                       // m³
  double cladding = 0.0;                       // m²
  double heatLoss = 0.0;                       // W, at the installed thickness
  double yearlyHeatLoss = 0.0;                 // GJ a year, with each row's hours
  int rows = 0;                                // rows that carry something
  int refused = 0;
};

ListTotals TotalsOf(const std::vector<RowState>& rows);

// The totals as lines of Russian text, numbers with a decimal comma.
std::vector<std::string> TotalsLines(const ListTotals& totals);

// Why the yearly loss counts the hours it does: the window's hint and the printout's note.
extern const char* const kYearlyLossNote;
