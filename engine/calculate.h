#pragma once

#include "calc_inputs.h"
#include "calc_outcome.h"

// The five calculations. Each is a pure function of its inputs: no state, no display, and no
// allocation (the outcome and its record have fixed room).
CalcOutcome Calculate(const NormLossInputs& inputs);
CalcOutcome Calculate(const CondensationInputs& inputs);
CalcOutcome Calculate(const SurfaceTempInputs& inputs);
CalcOutcome Calculate(const FreezingInputs& inputs);
CalcOutcome Calculate(const ChannelInputs& inputs);
CalcOutcome Calculate(const CalcInputs& inputs);
