#include <cmath>

#include "calc_engine.h"
#include "messages.h"
#include "physical_constants.h"
#include "quantity_names.h"

void CalcEngine::CalcFreezing() {
  Flag(IsPipe) = 1;
  const double airTemp = S(slot::AirTemp);
  Rec().isPipe = 1;
  RecordInput(quantity::AirTemp, airTemp);
  RecordInput(quantity::PipeDiameter, S(slot::PipeDiameter));
  RecordInput(quantity::WallThickness, S(slot::WallMm));
  RecordInput(quantity::WaterTemp, S(slot::WaterTemp));
  RecordInput(quantity::StopHours, S(slot::StopHours));
  if (airTemp >= physics::kFreezingTemp) {
    FailCalculation(messages::NoFreezing);
    return;
  }
  const double d = S(slot::PipeDiameter);
  const double wallMm = S(slot::WallMm);
  const double waterTemp = S(slot::WaterTemp);
  if (!(d > 0.0)) {
    FailCalculation(messages::DiameterNotPositive);
    return;
  }
  if (waterTemp < physics::kFreezingTemp) {
    FailCalculation(messages::WaterBelowZero);
    return;
  }
  // A wall that fills the pipe, and a mean cooling difference of zero, would divide by zero below.
  if (!(2.0 * wallMm * 0.001 < d)) {
    FailCalculation(messages::WallTooThick);
    return;
  }
  const double meanDifferenceTwice = (waterTemp + physics::kFreezingTemp) - 2.0 * airTemp;
  if (meanDifferenceTwice == 0.0) {
    FailCalculation(messages::NoCoolingDifference);
    return;
  }
  S(slot::Alpha) = physics::kSurfaceAlpha.outdoors;
  Lambda = physics::kFixedInsulationLambda;
  RecordValue(quantity::Alpha, S(slot::Alpha));
  RecordValue(quantity::Lambda, Lambda);

  const double innerDiameter = d - 2.0 * wallMm * 0.001;
  const double waterArea = Pi * innerDiameter * innerDiameter * 0.25;
  const double steelArea = Pi * d * d * 0.25 - waterArea;
  // Heat per metre given up while cooling to the freezing point, over the mean difference to the air.
  const double coolingCapacity = (waterTemp - physics::kFreezingTemp) * 2.0 *
                                 (waterArea * physics::kWaterDensity * physics::kWaterHeat +
                                  steelArea * physics::kSteelDensity * physics::kSteelHeat) /
                                 meanDifferenceTwice;
  // Latent heat of the share that may freeze, over the difference to the air.
  const double freezingCapacity = physics::kFrozenShare * waterArea * physics::kWaterDensity *
                                  physics::kLatentHeat / (physics::kFreezingTemp - airTemp);
  const double resistance = physics::kTimeMargin * S(slot::StopHours) / (coolingCapacity + freezingCapacity);
  RecordValue(quantity::InnerDiameter, innerDiameter);
  RecordValue(quantity::CoolingTerm, coolingCapacity);
  RecordValue(quantity::FreezingTerm, freezingCapacity);
  RecordValue(quantity::RequiredResistance, resistance);

  // ln(D/d)/(2πλ) + 1/(παD) = R
  const double a = std::log(d) + TwoPi * Lambda * resistance;
  const double b = TwoPi * Lambda * (1.0 / (Pi * S(slot::Alpha)));
  RecordValue(quantity::SolverA, a);
  RecordValue(quantity::SolverB, b);
  const double outer = SolveOuterDiameter(a, b);
  const double thickness = (outer - d) * 0.5;
  S(slot::Thickness) = thickness;
  RecordResult(quantity::Thickness, thickness);
  RecordResult(quantity::OuterDiameter, outer);
  if (!(thickness >= 0.0 && thickness <= physics::kLargestThicknessInDiameters * d &&
        IsShowableThickness(thickness))) {
    RejectAfterMessage(messages::Infeasible);
    return;
  }
  ShowResult(S(slot::Thickness));
}
