#include <cmath>
#include <limits>

#include "calculate.h"
#include "calculation.h"
#include "heat_transfer.h"
#include "iteration_limits.h"
#include "messages.h"
#include "physical_constants.h"
#include "quantity_names.h"
#include "rounded_pi.h"
#include "tables.h"

namespace {

// A flat surface has no outer diameter; its passes show none.
constexpr double kNoOuterDiameter = std::numeric_limits<double>::quiet_NaN();

const KeyedTable& NormTable(Location location, Service service) {
  const bool longService = service == Service::Over5000Hours;
  if (location == Location::Outdoors) return longService ? NormOutdoorLong : NormOutdoorShort;
  return longService ? NormIndoorLong : NormIndoorShort;
}

double OuterAlphaForNorms(Location location, Covering covering) {
  const auto& alpha = physics::kSurfaceAlpha;
  if (location == Location::Outdoors) return alpha.outdoors;
  return covering == Covering::Metal ? alpha.indoorsMetal : alpha.indoorsNonMetal;
}

}  // namespace

CalcOutcome Calculate(const NormLossInputs& in) {
  CalcOutcome outcome;
  Calculation calc(outcome, 1);
  CalcRecord& record = calc.Record();
  const double airTemp = in.airTemp;
  const double coolantTemp = in.coolantTemp;
  const bool pipe = in.surface == Surface::Pipe;
  record.isPipe = pipe ? 1 : 0;
  record.indoor = in.location == Location::Indoors ? 1 : 0;
  record.metalCover = in.covering == Covering::Metal ? 1 : 0;
  record.longService = in.service == Service::Over5000Hours ? 1 : 0;
  calc.Input(quantity::AirTemp, airTemp);
  if (pipe) calc.Input(quantity::PipeDiameter, in.pipeDiameter);
  calc.Input(quantity::CoolantTemp, coolantTemp);
  if (airTemp >= coolantTemp) {
    calc.Refuse(messages::NoHeatLoss);
    return outcome;
  }
  double surfaceTemp = airTemp;
  // A flat surface reads the norm tables at their flat-surface row.
  const double d = pipe ? in.pipeDiameter : kFlatSurfaceNormRow;
  outcome.normDiameter = d;
  const double alpha = OuterAlphaForNorms(in.location, in.covering);
  outcome.alpha = alpha;
  calc.Value(quantity::Alpha, alpha);

  const TableLookup norm = calc.Lookup(NormTable(in.location, in.service), d, coolantTemp,
                                       pipe ? quantity::NormFluxPipe : quantity::NormFluxFlat);
  outcome.normFlux = norm.value;
  if (!norm.Found()) {
    calc.RefuseAfterMessage(norm.failure);
    return outcome;
  }
  // Between the last pipe row and the flat-surface row the table would give a pipe the norm of
  // a flat surface.
  if (pipe && d > kLargestNormPipe) {
    outcome.normFlux = 0.0;
    calc.RefuseAfterMessage(messages::PipeBeyondNorms);
    return outcome;
  }
  calc.NoteNormInterpolation();

  const double q = norm.value;
  // λ depends on the mean layer temperature, which depends on the thickness: relax the surface
  // temperature halfway each pass until it settles.
  for (const QuantityName& column : {quantity::Lambda, quantity::OuterDiameter, quantity::Thickness,
                                     quantity::FreshSurfaceTemp, quantity::SurfaceEstimate}) {
    record.passColumns.Add(column);
  }
  record.iterated = true;
  double outer = d;
  double lambda = 0.0;
  double thickness = 0.0;
  for (int pass = 0; pass < limits::kNormLossPasses; ++pass) {
    lambda = InsulationLambda((surfaceTemp + coolantTemp) * 0.5);
    double freshSurfaceTemp = 0.0;
    if (!pipe) {
      // q = (t_c − t_a) / (δ/λ + 1/α)
      thickness = ((coolantTemp - airTemp) / q - 1.0 / alpha) * lambda;
      freshSurfaceTemp = coolantTemp - q * thickness / lambda;
      outer = kNoOuterDiameter;
    } else {
      outer = calc.SolveOuterDiameter(d, std::log(d) + kTwoPi * lambda * (coolantTemp - airTemp) / q,
                                      2.0 * lambda / alpha);
      thickness = (outer - d) * 0.5;
      freshSurfaceTemp = coolantTemp - std::log(outer / d) * q / (kTwoPi * lambda);
    }
    surfaceTemp = (surfaceTemp + freshSurfaceTemp) * 0.5;
    record.passes.Add({lambda, outer, thickness, freshSurfaceTemp, surfaceTemp});
    if (std::fabs(surfaceTemp - freshSurfaceTemp) <= limits::kNormLossSurfaceTolerance) {
      record.settled = true;
      break;
    }
  }
  outcome.lambda = lambda;
  if (!record.settled) record.Note(RecordNote::PassLimitReached);
  calc.Value(quantity::Lambda, lambda);
  calc.Result(quantity::Thickness, thickness);
  if (pipe) calc.Result(quantity::OuterDiameter, outer);
  if (!Calculation::IsShowableThickness(thickness)) {
    calc.Refuse(messages::Infeasible);
    return outcome;
  }
  calc.Finish(thickness);
  return outcome;
}
