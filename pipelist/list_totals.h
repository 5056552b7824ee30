#pragma once

#include <vector>

#include "documents/list_totals.h"
#include "pipelist/row_state.h"

// The sums of the rows as the table keeps them.
ListTotals TotalsOf(const std::vector<RowState>& rows);
