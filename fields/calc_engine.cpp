/*
 * Runs a calculation for the current mode: it builds typed inputs from the mode's slots and flags,
 * adds the settings, computes a design, stores it and then writes back and shows the outcome.
 * Designs outlive a change of settings, but a per-mode mark tells whether they still match.
 */
#include "fields/calc_engine.h"

#include <variant>

#include "fields/input_slots.h"
#include "fields/outcome_write_back.h"

void CalcEngine::RunCalculation() {
  if (CurMode < kFirstMode || CurMode > kLastMode) return;
  // Set before the calculation runs, so a refused calculation still counts as computed.
  Flag(Computed) = 1;
  RunModeCalculation(CurMode);
}

void CalcEngine::CalcNormLoss() {
  RunModeCalculation(1);
}
void CalcEngine::CalcCondensation() {
  RunModeCalculation(2);
}
void CalcEngine::CalcSurfaceTemp() {
  RunModeCalculation(3);
}
void CalcEngine::CalcFreezing() {
  RunModeCalculation(4);
}
void CalcEngine::CalcChannel() {
  RunModeCalculation(5);
}

const CalcOutcome& CalcEngine::LastOutcome(int mode) const {
  // Static, so the returned reference stays valid after the call.
  static const CalcOutcome kNeverCalculated{};
  if (mode < kFirstMode || mode > kLastMode) return kNeverCalculated;
  return outcomes_[static_cast<std::size_t>(mode)];
}

void CalcEngine::SetDesignSettings(const DesignSettings& settings) {
  // The organisation's details change no layer and no order.
  const bool sameDesigns = settings.norms == settings_.norms && settings.compaction == settings_.compaction &&
                           settings.stockThicknessesMm == settings_.stockThicknessesMm &&
                           settings.equalLayers == settings_.equalLayers &&
                           settings.surfaceLimits == settings_.surfaceLimits;
  settings_ = settings;
  if (sameDesigns) return;
  // Only the marks are cleared: LastDesign then gives nullptr, while CalculatedDesign still
  // returns the old design.
  designCurrent_.fill(false);
}

const Design* CalcEngine::LastDesign(int mode) const {
  if (mode < kFirstMode || mode > kLastMode) return nullptr;
  if (!designCurrent_[static_cast<std::size_t>(mode)]) return nullptr;
  return CalculatedDesign(mode);
}

const Design* CalcEngine::CalculatedDesign(int mode) const {
  if (mode < kFirstMode || mode > kLastMode) return nullptr;
  const std::optional<Design>& design = designs_[static_cast<std::size_t>(mode)];
  return design ? &*design : nullptr;
}

void CalcEngine::RunModeCalculation(int calculation) {
  // Standing water freezes in pipes only: the freezing mode is a pipe whatever its toggle said.
  if (calculation == 4) Flag(IsPipe) = 1;
  // The set, flags and stored results belong to CurMode, even when one of the Calc methods runs
  // the calculation of another mode.
  const auto mode = static_cast<std::size_t>(CurMode);
  CalcInputs inputs = InputsFromSet(calculation, ParamSet[mode], IsPipe[mode], Indoor[mode], MetalCover[mode],
                                    LongService[mode]);
  // Settings are added by input type; inputs of other types pass through unchanged.
  if (auto* normLoss = std::get_if<NormLossInputs>(&inputs)) {
    normLoss->norms = settings_.NormChoice(normTables_);
    normLoss->surfaceLimits = settings_.surfaceLimits;
  } else if (auto* surface = std::get_if<SurfaceTempInputs>(&inputs)) {
    surface->surfaceLimits = settings_.surfaceLimits;
  } else if (auto* channel = std::get_if<ChannelInputs>(&inputs)) {
    channel->norms = settings_.NormChoice(normTables_);
  }
  // Per metre of pipe or square metre of surface: the run of a real line is the pipe list's.
  constexpr double kUnitRun = 1.0;
  Design design = DesignFor(inputs, settings_.Product(), kUnitRun);
  // The Calc methods skip the mode check of RunCalculation, so with CurMode 0 the calculation runs
  // but its design is not kept.
  if (CurMode >= kFirstMode && CurMode <= kLastMode) {
    designs_[mode] = design;
    designCurrent_[mode] = true;
  }
  // Comes last because Apply opens boxes that wait for the user; by then the stored design is
  // already up to date.
  Apply(calculation, design.outcome);
}

void CalcEngine::Apply(int calculation, const CalcOutcome& outcome) {
  if (CurMode >= kFirstMode && CurMode <= kLastMode) outcomes_[static_cast<std::size_t>(CurMode)] = outcome;
  WriteOutcomeToSet(calculation, outcome, ParamSet[static_cast<std::size_t>(CurMode)]);
  // An outcome without a lambda leaves the previous value standing.
  if (outcome.lambda) Lambda = *outcome.lambda;

  // Two passes over the same messages put the result line between them and keep the order within
  // each group.
  for (const OutcomeMessage& message : outcome.messages) {
    if (message.place == MessagePlace::BeforeResultLine) display_.InfoBox(message.text);
  }
  display_.ShowThickness(outcome.thickness);
  for (const OutcomeMessage& message : outcome.messages) {
    if (message.place == MessagePlace::AfterResultLine) display_.InfoBox(message.text);
  }
}
