#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "batch/batch_header.h"
#include "batch/input_record.h"
#include "engine/product_order.h"

struct RowCalculation;

// The operating hours a year the heat loss is counted over, by the row's hours option: a row up
// to 5000 h counts the most that option allows, 5000 h; a row over 5000 h counts a heating
// network in service all year less its yearly two-week repair stop, 8760 − 360 = 8400 h.
inline constexpr double kHoursUpTo5000 = 5000.0;
inline constexpr double kHoursOver5000 = 8400.0;

// What one calculated row of a list adds to the list's sums: the product ordered with its kinds
// of stock, for the run (both pipes of a channel), and the heat lost at the layer as fitted.
struct SectionAmounts {
  bool ordered = false;
  FixedList<OrderedStock, kMaxStockKinds> stock;
  double material = 0.0;  // m³
  double cladding = 0.0;  // m²
  bool metalCover = false;  // the covering is metal
  // Heat loss of the run at the installed thickness, W, when there is one.
  std::optional<double> heatLoss;
  bool longService = false;  // the row runs more than 5000 h a year
};

// The amounts of a row computed as lavior-calc computes it (nothing for a refused row).
SectionAmounts AmountsOf(const BatchHeader& header, const InputRecord& record, const RowCalculation& row);

// The sums of a pipe list, as shown under the table, printed at the end of the schedule and
// ordered in the materials list.
struct ListTotals {
  std::map<double, double> materialByStockMm;  // m³ by the stock thickness of the layers
  double material = 0.0;                       // m³
  double cladding = 0.0;                       // m²
  double metalCladding = 0.0;                  // m², the part of it that is metal
  double otherCladding = 0.0;                  // m², the part that is not
  double heatLoss = 0.0;                       // W, at the installed thickness
  double yearlyHeatLoss = 0.0;                 // GJ a year, with each row's hours
  int rows = 0;                                // rows that carry something
  int refused = 0;
};

// Adds a row: a blank row counts nothing, a refused one only as refused.
void AddToTotals(ListTotals& totals, bool blank, bool refused, const SectionAmounts& amounts);

// The totals as lines of Russian text, numbers with a decimal comma.
std::vector<std::string> TotalsLines(const ListTotals& totals);

// The totals' numbers as their lines write them: m³ and m².
std::string MaterialText(double cubicMetres);
std::string CladdingText(double squareMetres);

// Why the yearly loss counts the hours it does: the window's hint and the printout's note.
extern const char* const kYearlyLossNote;
