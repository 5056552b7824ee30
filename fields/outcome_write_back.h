#pragma once

#include "engine/calc_outcome.h"
#include "fields/param_set.h"

// Writes what a calculation of the mode found back into the set it was read from: the
// thickness always, and every value it got as far as (α, the norm and the diameter it was read
// at, the channel's thickness and losses).
void WriteOutcomeToSet(int calculation, const CalcOutcome& outcome, SlotValues& set);
