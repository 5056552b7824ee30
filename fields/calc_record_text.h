#pragma once

#include <string>

#include "engine/calc_outcome.h"
#include "engine/installed_check.h"
#include "engine/product_order.h"

// The calculation's record as Russian text for a dialog: the heading "Ход расчета", the mode's
// title, then inputs, table lookups, coefficients, passes, solver, result, the outcome's message
// boxes and notes. Numbers carry a decimal comma and six significant digits. For a mode never calculated
// the text says so.
std::string CalcRecordText(const CalcOutcome& outcome, int mode);

// The same for a document: the passes of the iteration counted in one line, not listed.
std::string CompactRecordText(const CalcOutcome& outcome, int mode);

// What a table of norms or physical values holds, as the record names it; nullptr for a table
// it does not name.
const char* LookupTableTitle(const char* table);

// The product to order, step by step, as a part of the record: δ·K_c, its rounding, the layers
// of stock thickness, the fitted thickness, material and covering per unit and for the run.
std::string ProductOrderText(const ProductOrder& order);

// The check at the installed thickness of a design in the given mode (1 to 4): its passes, the
// values found and whether the design holds.
std::string InstalledCheckText(const InstalledCheck& check, int mode);
