#include <cmath>

#include "calc_engine.h"
#include "heat_transfer.h"
#include "messages.h"
#include "physical_constants.h"
#include "quantity_names.h"

void CalcEngine::CalcSurfaceTemp() {
  const double airTemp = S(slot::AirTemp);
  const double coolantTemp = S(slot::CoolantTemp);
  const double surfaceTemp = S(slot::SurfaceTemp);
  Rec().isPipe = Flag(IsPipe);
  Rec().metalCover = Flag(MetalCover);
  RecordInput(quantity::AirTemp, airTemp);
  if (Flag(IsPipe) == 1) RecordInput(quantity::PipeDiameter, S(slot::PipeDiameter));
  RecordInput(quantity::CoolantTemp, coolantTemp);
  RecordInput(quantity::GivenSurfaceTemp, surfaceTemp);
  if (airTemp >= surfaceTemp) {
    FailCalculation(messages::SurfaceBelowAir);
    return;
  }
  if (coolantTemp <= surfaceTemp) {
    FailCalculation(messages::InsulationNotNeeded);
    return;
  }
  const bool pipe = Flag(IsPipe) == 1;
  const double d = S(slot::PipeDiameter);
  // ln d of a diameter that is not positive gives no meaningful pipe.
  if (pipe && !(d > 0.0)) {
    FailCalculation(messages::DiameterNotPositive);
    return;
  }
  S(slot::Alpha) =
      Flag(MetalCover) == 1 ? physics::kSurfaceAlpha.indoorsMetal : physics::kSurfaceAlpha.indoorsNonMetal;
  const double alpha = S(slot::Alpha);
  Lambda = InsulationLambda((coolantTemp + surfaceTemp) * 0.5);
  RecordValue(quantity::Alpha, alpha);
  RecordValue(quantity::LambdaMeanTemp, (coolantTemp + surfaceTemp) * 0.5);
  RecordValue(quantity::Lambda, Lambda);

  double thickness = 0.0;
  double outer = 0.0;
  if (!pipe) {
    // λ(t_c − t_s)/δ = α(t_s − t_a)
    thickness = ((coolantTemp - surfaceTemp) * Lambda) / ((surfaceTemp - airTemp) * alpha);
  } else {
    // 2πλ(t_c − t_s)/ln(D/d) = απD(t_s − t_a) per metre of pipe.
    const double b = -2.0 * Lambda * (coolantTemp - surfaceTemp) / ((surfaceTemp - airTemp) * alpha);
    RecordValue(quantity::SolverA, std::log(d));
    RecordValue(quantity::SolverB, b);
    outer = SolveOuterDiameter(std::log(d), b);
    thickness = (outer - d) * 0.5;
  }
  RecordResult(quantity::Thickness, thickness);
  if (pipe) RecordResult(quantity::OuterDiameter, outer);
  if (!IsShowableThickness(thickness)) {
    FailCalculation(messages::Infeasible);
    return;
  }
  S(slot::Thickness) = thickness;
  ShowResult(thickness);
}
