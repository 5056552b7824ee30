#include <cmath>

#include "calc_engine.h"
#include "messages.h"

namespace {

// Standing water in a steel pipe in the open air. Heat quantities are in watt-hours, so the
// times come out in hours; the heat capacities are kept as the exact quotients kJ → W·h.
constexpr double kFreezingTemp = 0.0;        // °C
constexpr double kOuterAlpha = 29.0;         // W/(m²·K), outdoors
constexpr double kInsulationLambda = 0.04;   // W/(m·K)
constexpr double kSteelDensity = 7850.0;     // kg/m³
constexpr double kSteelHeat = 0.486 / 3.6;   // W·h/(kg·K)
constexpr double kWaterDensity = 1000.0;     // kg/m³
constexpr double kWaterHeat = 4.187 / 3.6;   // W·h/(kg·K)
constexpr double kLatentHeat = 334.0 / 3.6;  // W·h/kg
constexpr double kFrozenShare = 0.25;        // share of the water allowed to freeze
constexpr double kTimeMargin = 1.15;         // factor on the given time
constexpr double kLargestThicknessInDiameters = 10.0;

}  // namespace

void CalcEngine::CalcFreezing() {
  Flag(IsPipe) = 1;
  const double airTemp = S(slot::AirTemp);
  if (airTemp >= kFreezingTemp) {
    FailCalculation(messages::NoFreezing);
    return;
  }
  const double d = S(slot::PipeDiameter);
  const double wallMm = S(slot::WallMm);
  const double waterTemp = S(slot::WaterTemp);
  // Guards of ours: a wall that fills the pipe, and a mean cooling difference of zero, would
  // divide by zero below.
  if (!(2.0 * wallMm * 0.001 < d)) {
    FailCalculation(messages::WallTooThick);
    return;
  }
  const double meanDifferenceTwice = (waterTemp + kFreezingTemp) - 2.0 * airTemp;
  if (meanDifferenceTwice == 0.0) {
    FailCalculation(messages::NoCoolingDifference);
    return;
  }
  S(slot::Alpha) = kOuterAlpha;
  Lambda = kInsulationLambda;

  const double innerDiameter = d - 2.0 * wallMm * 0.001;
  const double waterArea = Pi * innerDiameter * innerDiameter * 0.25;
  const double steelArea = Pi * d * d * 0.25 - waterArea;
  // Heat per metre given up while cooling to the freezing point, over the mean difference to the air.
  const double coolingCapacity =
      (waterTemp - kFreezingTemp) * 2.0 *
      (waterArea * kWaterDensity * kWaterHeat + steelArea * kSteelDensity * kSteelHeat) / meanDifferenceTwice;
  // Latent heat of the share that may freeze, over the difference to the air.
  const double freezingCapacity =
      kFrozenShare * waterArea * kWaterDensity * kLatentHeat / (kFreezingTemp - airTemp);
  const double resistance = kTimeMargin * S(slot::StopHours) / (coolingCapacity + freezingCapacity);

  // ln(D/d)/(2πλ) + 1/(παD) = R
  const double a = std::log(d) + TwoPi * Lambda * resistance;
  const double b = TwoPi * Lambda * (1.0 / (Pi * kOuterAlpha));
  const double outer = SolveOuterDiameter(a, b);
  const double thickness = (outer - d) * 0.5;
  S(slot::Thickness) = thickness;
  if (!(thickness >= 0.0 && thickness <= kLargestThicknessInDiameters * d &&
        IsShowableThickness(thickness))) {
    RejectAfterMessage(messages::Infeasible);
    return;
  }
  display_.ShowThickness(S(slot::Thickness));
}
