/*
 * Passes the inputs to the overload for the mode they hold.
 */
#include "calculate.h"

CalcOutcome Calculate(const CalcInputs& inputs) {
  return std::visit([](const auto& modeInputs) { return Calculate(modeInputs); }, inputs);
}
