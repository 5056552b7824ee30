#include <cmath>

#include "calculate.h"
#include "calculation.h"
#include "heat_transfer.h"
#include "messages.h"
#include "physical_constants.h"
#include "quantity_names.h"
#include "surface_limits.h"

void CalculateInto(CalcOutcome& outcome, const SurfaceTempInputs& in) {
  outcome = CalcOutcome();
  Calculation calc(outcome, 3);
  const double airTemp = in.airTemp;
  const double coolantTemp = in.coolantTemp;
  const double surfaceTemp = in.surfaceTemp;
  const bool pipe = in.surface == Surface::Pipe;
  calc.ObjectAndAir(in.surface, in.covering, airTemp, in.pipeDiameter);
  calc.Input(quantity::CoolantTemp, coolantTemp);
  calc.Input(quantity::GivenSurfaceTemp, surfaceTemp);
  if (airTemp >= surfaceTemp) {
    calc.Refuse(messages::SurfaceBelowAir);
    return;
  }
  if (coolantTemp <= surfaceTemp) {
    calc.Refuse(messages::InsulationNotNeeded);
    return;
  }
  const double d = in.pipeDiameter;
  // ln d of a diameter that is not positive gives no meaningful pipe.
  if (pipe && !(d > 0.0)) {
    calc.Refuse(messages::DiameterNotPositive);
    return;
  }
  const double alpha = in.covering == Covering::Metal ? physics::kSurfaceAlpha.indoorsMetal
                                                      : physics::kSurfaceAlpha.indoorsNonMetal;
  const double lambda = InsulationLambda((coolantTemp + surfaceTemp) * 0.5);
  outcome.alpha = alpha;
  outcome.lambda = lambda;
  calc.Value(quantity::Alpha, alpha);
  calc.Value(quantity::LambdaMeanTemp, (coolantTemp + surfaceTemp) * 0.5);
  calc.Value(quantity::Lambda, lambda);
  // The placement's limit, which the layer as fitted is checked against beside the prescribed one.
  if (const double limit = SurfaceLimitFor(in.surfaceLimits, in.location, in.covering, coolantTemp);
      limit > airTemp) {
    outcome.surfaceLimit = limit;
    calc.Value(quantity::SurfaceLimit, limit);
  }

  double thickness = 0.0;
  double outer = 0.0;
  if (!pipe) {
    // λ(t_c − t_s)/δ = α(t_s − t_a)
    thickness = ((coolantTemp - surfaceTemp) * lambda) / ((surfaceTemp - airTemp) * alpha);
  } else {
    // 2πλ(t_c − t_s)/ln(D/d) = απD(t_s − t_a) per metre of pipe.
    const double b = -2.0 * lambda * (coolantTemp - surfaceTemp) / ((surfaceTemp - airTemp) * alpha);
    const double a = std::log(d);
    calc.Value(quantity::SolverA, a);
    calc.Value(quantity::SolverB, b);
    outer = calc.SolveOuterDiameter(d, a, b);
    thickness = (outer - d) * 0.5;
  }
  calc.Result(quantity::Thickness, thickness);
  if (pipe) calc.Result(quantity::OuterDiameter, outer);
  if (!Calculation::IsShowableThickness(thickness)) {
    calc.Refuse(messages::Infeasible);
    return;
  }
  calc.Finish(thickness);
}
