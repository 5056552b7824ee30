#include "pipelist/list_totals.h"

ListTotals TotalsOf(const std::vector<RowState>& rows) {
  ListTotals totals;
  for (const RowState& row : rows) AddToTotals(totals, row.blank, row.Refused(), row.amounts);
  return totals;
}
