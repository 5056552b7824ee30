#include "fields/calc_engine.h"

#include "engine/calculate.h"
#include "fields/input_slots.h"
#include "fields/outcome_write_back.h"

void CalcEngine::RunCalculation() {
  if (CurMode < kFirstMode || CurMode > kLastMode) return;
  // Set before the calculation runs, so a refused calculation still counts as computed.
  Flag(Computed) = 1;
  RunModeCalculation(CurMode);
}

void CalcEngine::CalcNormLoss() { RunModeCalculation(1); }
void CalcEngine::CalcCondensation() { RunModeCalculation(2); }
void CalcEngine::CalcSurfaceTemp() { RunModeCalculation(3); }
void CalcEngine::CalcFreezing() { RunModeCalculation(4); }
void CalcEngine::CalcChannel() { RunModeCalculation(5); }

const CalcRecord& CalcEngine::Record(int mode) const {
  static const CalcRecord kNeverCalculated{};
  if (mode < kFirstMode || mode > kLastMode) return kNeverCalculated;
  return records_[static_cast<std::size_t>(mode)];
}

void CalcEngine::RunModeCalculation(int calculation) {
  // Standing water freezes in pipes only: the freezing mode is a pipe whatever its toggle said.
  if (calculation == 4) Flag(IsPipe) = 1;
  const auto mode = static_cast<std::size_t>(CurMode);
  Apply(calculation, Calculate(InputsFromSet(calculation, ParamSet[mode], IsPipe[mode], Indoor[mode],
                                             MetalCover[mode], LongService[mode])));
}

void CalcEngine::Apply(int calculation, const CalcOutcome& outcome) {
  if (CurMode >= kFirstMode && CurMode <= kLastMode) records_[static_cast<std::size_t>(CurMode)] = outcome.record;
  WriteOutcomeToSet(calculation, outcome, ParamSet[static_cast<std::size_t>(CurMode)]);
  if (outcome.lambda) Lambda = *outcome.lambda;

  for (const OutcomeMessage& message : outcome.messages) {
    if (message.place == MessagePlace::BeforeResultLine) display_.InfoBox(message.text);
  }
  display_.ShowThickness(outcome.thickness);
  for (const OutcomeMessage& message : outcome.messages) {
    if (message.place == MessagePlace::AfterResultLine) display_.InfoBox(message.text);
  }
}
