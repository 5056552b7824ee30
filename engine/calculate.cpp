#include "calculate.h"

namespace {

template <typename Inputs>
CalcOutcome OutcomeOf(const Inputs& inputs) {
  CalcOutcome outcome;
  CalculateInto(outcome, inputs);
  return outcome;
}

}  // namespace

CalcOutcome Calculate(const NormLossInputs& inputs) { return OutcomeOf(inputs); }
CalcOutcome Calculate(const CondensationInputs& inputs) { return OutcomeOf(inputs); }
CalcOutcome Calculate(const SurfaceTempInputs& inputs) { return OutcomeOf(inputs); }
CalcOutcome Calculate(const FreezingInputs& inputs) { return OutcomeOf(inputs); }
CalcOutcome Calculate(const ChannelInputs& inputs) { return OutcomeOf(inputs); }
CalcOutcome Calculate(const CalcInputs& inputs) { return OutcomeOf(inputs); }

void CalculateInto(CalcOutcome& outcome, const CalcInputs& inputs) {
  std::visit([&outcome](const auto& modeInputs) { CalculateInto(outcome, modeInputs); }, inputs);
}
