#pragma once

#include <string>

#include "batch/batch_columns.h"
#include "batch/batch_row.h"

// What an empty input cell stands for in a row of the mode: a field's initial text as a fresh
// window shows it, an option's initial flag, a design column's value from the list's basis or
// lavior-calc's own default. "" where the default is not one text (SP 61's coefficients, which
// follow the placement: the row's results show the value taken).
std::string DefaultCellText(const BatchColumn& column, int mode, const RowDesignSettings& basis);
