#pragma once

#include <string>

#include "engine/calc_record.h"

// The calculation record as Russian text for a dialog: the heading "Ход расчета", the mode's
// title, then inputs, table lookups, coefficients, passes, solver, result, message boxes and
// notes. Numbers carry a decimal comma and six significant digits. For a mode never calculated
// the text says so.
std::string CalcRecordText(const CalcRecord& record, int mode);
