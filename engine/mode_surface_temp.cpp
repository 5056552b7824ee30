/*
 * Prepares the calculation for a layer whose outer surface temperature is given. Inputs are
 * recorded first, so a refused outcome follows after them; then the refusals run, and past them
 * air < surface < coolant. The coefficients chosen next go both into the outcome and to
 * FinishFixedSurfaceLayer, which completes the work.
 */
#include "calculate.h"
#include "calculation.h"
#include "fixed_surface_layer.h"
#include "heat_transfer.h"
#include "physical_constants.h"
#include "quantity_names.h"
#include "refusals.h"
#include "surface_limits.h"

CalcOutcome Calculate(const SurfaceTempInputs& in) {
  CalcOutcome outcome;
  Calculation calc(outcome, 3);
  const double airTemp = in.airTemp;
  const double coolantTemp = in.coolantTemp;
  const double surfaceTemp = in.surfaceTemp;
  const bool pipe = in.surface == Surface::Pipe;
  calc.ObjectAndAir(in.surface, in.covering, airTemp, in.pipeDiameter);
  calc.Input(quantity::CoolantTemp, coolantTemp);
  calc.Input(quantity::GivenSurfaceTemp, surfaceTemp);
  if (airTemp >= surfaceTemp) {
    calc.Refuse(Refusal::SurfaceBelowAir);
    return outcome;
  }
  // Tested second, so a surface that is neither above the air nor below the coolant is refused as
  // SurfaceBelowAir.
  if (coolantTemp <= surfaceTemp) {
    calc.Refuse(Refusal::InsulationNotNeeded);
    return outcome;
  }
  const double d = in.pipeDiameter;
  // ln d of a diameter that is not positive gives no meaningful pipe.
  if (pipe && !(d > 0.0)) {
    // A flat surface skips this test, so its diameter may hold anything.
    calc.Refuse(Refusal::DiameterNotPositive);
    return outcome;
  }
  const double alpha = in.covering == Covering::Metal ? physics::kSurfaceAlpha.indoorsMetal
                                                      : physics::kSurfaceAlpha.indoorsNonMetal;
  // The law is taken at the layer's mean temperature: coolant 150 and surface 45 give 97.5 °C.
  const double lambda = InsulationLambda((coolantTemp + surfaceTemp) * 0.5);
  outcome.alpha = alpha;
  outcome.lambda = lambda;
  calc.Value(quantity::Alpha, alpha);
  calc.Value(quantity::LambdaMeanTemp, (coolantTemp + surfaceTemp) * 0.5);
  calc.Value(quantity::Lambda, lambda);
  // The placement's limit, which the layer as fitted is checked against beside the prescribed one.
  if (const double limit = SurfaceLimitFor(in.surfaceLimits, in.location, in.covering, coolantTemp);
      limit > airTemp) {
    // Recorded only when above the air temperature, since the surface here is warmer than the air.
    outcome.surfaceLimit = limit;
    calc.Value(quantity::SurfaceLimit, limit);
  }

  FinishFixedSurfaceLayer(calc, {pipe, d, coolantTemp, surfaceTemp, airTemp, alpha, lambda});
  return outcome;
}
