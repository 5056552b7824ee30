#include "fields/outcome_write_back.h"

void WriteOutcomeToSet(int calculation, const CalcOutcome& outcome, SlotValues& set) {
  const auto at = [&set](int slot) -> double& { return set[static_cast<std::size_t>(slot)]; };
  at(slot::Thickness) = outcome.thickness;
  if (outcome.alpha) at(calculation == 5 ? slot::ChannelAlpha : slot::Alpha) = *outcome.alpha;
  if (outcome.normDiameter) at(slot::PipeDiameter) = *outcome.normDiameter;
  if (outcome.normFlux) at(slot::NormFlux) = *outcome.normFlux;
  if (outcome.supplyThickness) at(slot::SupplyThickness) = *outcome.supplyThickness;
  if (outcome.supplyLoss) {
    at(slot::SupplyLoss) = *outcome.supplyLoss;
    // The channel's passes work on one pipe at a time in the common diameter and temperature
    // slots; the last pass leaves the return pipe there.
    at(slot::PipeDiameter) = at(slot::ChannelPipeDiameter);
    at(slot::CoolantTemp) = at(slot::ReturnTemp);
  }
  if (outcome.returnLoss) at(slot::ReturnLoss) = *outcome.returnLoss;
}
