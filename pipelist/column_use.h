#pragma once

#include "batch/batch_header.h"

// Whether a row of the mode reads the column: a field on the mode's screen, an option the mode
// lets the user choose; the pipe diameter not for a flat surface, as the window hides it then.
// The mode itself and every other column always count as read; so does every column of a row
// whose mode is unknown (mode 0), where nothing can be ruled out.
bool ColumnUsedByRow(const HeaderColumn& column, int mode, bool flatSurface);
