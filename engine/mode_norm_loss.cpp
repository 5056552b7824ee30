#include <cmath>
#include <limits>

#include "calc_engine.h"
#include "heat_transfer.h"
#include "iteration_limits.h"
#include "messages.h"
#include "physical_constants.h"
#include "quantity_names.h"
#include "tables.h"

namespace {

// A flat surface has no outer diameter; its passes show none.
constexpr double kNoOuterDiameter = std::numeric_limits<double>::quiet_NaN();

const KeyedTable& NormTable(int indoor, int longService) {
  if (indoor == 0) return longService == 1 ? NormOutdoorLong : NormOutdoorShort;
  return longService == 1 ? NormIndoorLong : NormIndoorShort;
}

double OuterAlphaForNorms(int indoor, int metalCover) {
  const auto& alpha = physics::kSurfaceAlpha;
  if (indoor == 0) return alpha.outdoors;
  return metalCover == 1 ? alpha.indoorsMetal : alpha.indoorsNonMetal;
}

}  // namespace

void CalcEngine::CalcNormLoss() {
  const double airTemp = S(slot::AirTemp);
  const double coolantTemp = S(slot::CoolantTemp);
  CalcRecord& record = Rec();
  record.isPipe = Flag(IsPipe);
  record.indoor = Flag(Indoor);
  record.metalCover = Flag(MetalCover);
  record.longService = Flag(LongService);
  RecordInput(quantity::AirTemp, airTemp);
  if (Flag(IsPipe) == 1) RecordInput(quantity::PipeDiameter, S(slot::PipeDiameter));
  RecordInput(quantity::CoolantTemp, coolantTemp);
  if (airTemp >= coolantTemp) {
    FailCalculation(messages::NoHeatLoss);
    return;
  }
  double surfaceTemp = airTemp;
  const bool pipe = Flag(IsPipe) == 1;
  if (!pipe) S(slot::PipeDiameter) = kFlatSurfaceNormRow;
  S(slot::Alpha) = OuterAlphaForNorms(Flag(Indoor), Flag(MetalCover));
  RecordValue(quantity::Alpha, S(slot::Alpha));

  const TableLookup norm = Lookup(NormTable(Flag(Indoor), Flag(LongService)), S(slot::PipeDiameter),
                                  coolantTemp, pipe ? quantity::NormFluxPipe : quantity::NormFluxFlat);
  S(slot::NormFlux) = norm.value;
  if (!norm.Found()) {
    RejectAfterMessage(norm.failure);
    return;
  }
  // Between the last pipe row and the flat-surface row the table would give a pipe the norm of
  // a flat surface.
  if (pipe && S(slot::PipeDiameter) > kLargestNormPipe) {
    S(slot::NormFlux) = 0.0;
    RejectAfterMessage(messages::PipeBeyondNorms);
    return;
  }
  const RecordedLookup& lookedUp = *(record.lookups.end() - 1);
  if (lookedUp.betweenRows) record.Note(RecordNote::NormBetweenRows);
  if (lookedUp.betweenColumns) record.Note(RecordNote::NormBetweenColumns);

  const double d = S(slot::PipeDiameter);
  const double q = S(slot::NormFlux);
  const double alpha = S(slot::Alpha);
  // λ depends on the mean layer temperature, which depends on the thickness: relax the surface
  // temperature halfway each pass until it settles.
  for (const QuantityName& column : {quantity::Lambda, quantity::OuterDiameter, quantity::Thickness,
                                     quantity::FreshSurfaceTemp, quantity::SurfaceEstimate}) {
    record.passColumns.Add(column);
  }
  record.iterated = true;
  double outer = d;
  for (int pass = 0; pass < limits::kNormLossPasses; ++pass) {
    Lambda = InsulationLambda((surfaceTemp + coolantTemp) * 0.5);
    double freshSurfaceTemp = 0.0;
    if (!pipe) {
      // q = (t_c − t_a) / (δ/λ + 1/α)
      S(slot::Thickness) = ((coolantTemp - airTemp) / q - 1.0 / alpha) * Lambda;
      freshSurfaceTemp = coolantTemp - q * S(slot::Thickness) / Lambda;
      outer = kNoOuterDiameter;
    } else {
      outer = SolveOuterDiameter(std::log(d) + TwoPi * Lambda * (coolantTemp - airTemp) / q,
                                 2.0 * Lambda / alpha);
      S(slot::Thickness) = (outer - d) * 0.5;
      freshSurfaceTemp = coolantTemp - std::log(outer / d) * q / (TwoPi * Lambda);
    }
    surfaceTemp = (surfaceTemp + freshSurfaceTemp) * 0.5;
    record.passes.Add({Lambda, outer, S(slot::Thickness), freshSurfaceTemp, surfaceTemp});
    if (std::fabs(surfaceTemp - freshSurfaceTemp) <= limits::kNormLossSurfaceTolerance) {
      record.settled = true;
      break;
    }
  }
  if (!record.settled) record.Note(RecordNote::PassLimitReached);
  RecordValue(quantity::Lambda, Lambda);
  RecordResult(quantity::Thickness, S(slot::Thickness));
  if (pipe) RecordResult(quantity::OuterDiameter, outer);
  if (!IsShowableThickness(S(slot::Thickness))) {
    FailCalculation(messages::Infeasible);
    return;
  }
  ShowResult(S(slot::Thickness));
}
