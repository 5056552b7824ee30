#include <cmath>

#include "calc_engine.h"
#include "messages.h"
#include "tables.h"

void CalcEngine::CalcCondensation() {
  const double airTemp = S(slot::AirTemp);
  const double mediumTemp = S(slot::CoolantTemp);
  const double humidity = S(slot::Humidity);
  if (airTemp < mediumTemp) {
    FailCalculation(messages::NoCondensation);
    return;
  }
  if (airTemp < -40.0 || airTemp > 50.0) {
    FailCalculation(messages::AirTempRange);
    return;
  }
  if (humidity < 10.0 || humidity > 95.0) {
    FailCalculation(messages::HumidityRange);
    return;
  }
  S(slot::Alpha) = Flag(MetalCover) == 1 ? 5.0 : 7.0;
  const double alpha = S(slot::Alpha);

  const double saturationPressure = Interpolate(VapourPressureTable, 1.0, airTemp);
  const double partialPressure = saturationPressure * humidity * 0.01;
  // Very cold dry air has its dew point below the table. A dew point of exactly 0 °C is valid,
  // so the pressure is tested, not the looked-up temperature.
  if (partialPressure < DewPointTable.At(0, 1)) {
    FailCalculation(messages::DewPointBelowTable);
    return;
  }
  const double dewPoint = Interpolate(DewPointTable, 1.0, partialPressure);
  Lambda = 0.04;

  if (Flag(IsPipe) == 0) {
    // Heat from the air to the surface, α(t_a − t_d), equals the heat through the layer, λ(t_d − t_c)/δ.
    S(slot::Thickness) = (mediumTemp - dewPoint) * Lambda / ((dewPoint - airTemp) * alpha);
  } else {
    // Per metre: απD(t_a − t_d) = 2πλ(t_d − t_c)/ln(D/d), with the surface at the dew point.
    const double d = S(slot::PipeDiameter);
    const double outer = SolveOuterDiameter(
        std::log(d), -2.0 * Lambda * (dewPoint - mediumTemp) / ((airTemp - dewPoint) * alpha));
    S(slot::Thickness) = (outer - d) * 0.5;
  }
  if (!IsShowableThickness(S(slot::Thickness))) {
    FailCalculation(messages::Infeasible);
    return;
  }
  display_.ShowThickness(S(slot::Thickness));
}
