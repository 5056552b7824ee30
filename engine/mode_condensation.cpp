#include <cmath>

#include "calc_engine.h"
#include "messages.h"
#include "physical_constants.h"
#include "quantity_names.h"
#include "tables.h"

void CalcEngine::CalcCondensation() {
  const double airTemp = S(slot::AirTemp);
  const double mediumTemp = S(slot::CoolantTemp);
  const double humidity = S(slot::Humidity);
  Rec().isPipe = Flag(IsPipe);
  Rec().metalCover = Flag(MetalCover);
  RecordInput(quantity::AirTemp, airTemp);
  if (Flag(IsPipe) == 1) RecordInput(quantity::PipeDiameter, S(slot::PipeDiameter));
  RecordInput(quantity::MediumTemp, mediumTemp);
  RecordInput(quantity::Humidity, humidity);
  if (airTemp < mediumTemp) {
    FailCalculation(messages::NoCondensation);
    return;
  }
  if (airTemp < physics::kLowestAirTemp || airTemp > physics::kHighestAirTemp) {
    FailCalculation(messages::AirTempRange);
    return;
  }
  if (humidity < physics::kLowestHumidity || humidity > physics::kHighestHumidity) {
    FailCalculation(messages::HumidityRange);
    return;
  }
  const bool pipe = Flag(IsPipe) == 1;
  const double d = S(slot::PipeDiameter);
  if (pipe && !(d > 0.0)) {
    FailCalculation(messages::DiameterNotPositive);
    return;
  }
  S(slot::Alpha) =
      Flag(MetalCover) == 1 ? physics::kSurfaceAlpha.coldMetal : physics::kSurfaceAlpha.coldNonMetal;
  const double alpha = S(slot::Alpha);
  RecordValue(quantity::Alpha, alpha);

  // The range check above keeps the air inside the table.
  const double saturationPressure =
      Lookup(VapourPressureTable, 1.0, airTemp, quantity::SaturationPressure).value;
  const double partialPressure = saturationPressure * humidity * 0.01;
  RecordValue(quantity::PartialPressure, partialPressure);
  const TableLookup dew = Lookup(DewPointTable, 1.0, partialPressure, quantity::DewPoint);
  // Very cold dry air has its dew point below the table.
  if (!dew.Found()) {
    FailCalculation(messages::DewPointBelowTable);
    return;
  }
  const double dewPoint = dew.value;
  Lambda = physics::kFixedInsulationLambda;
  RecordValue(quantity::DewPoint, dewPoint);
  RecordValue(quantity::Lambda, Lambda);

  double outer = 0.0;
  if (!pipe) {
    // Heat from the air to the surface, α(t_a − t_d), equals the heat through the layer, λ(t_d − t_c)/δ.
    S(slot::Thickness) = (mediumTemp - dewPoint) * Lambda / ((dewPoint - airTemp) * alpha);
  } else {
    // Per metre: απD(t_a − t_d) = 2πλ(t_d − t_c)/ln(D/d), with the surface at the dew point.
    const double a = std::log(d);
    const double b = -2.0 * Lambda * (dewPoint - mediumTemp) / ((airTemp - dewPoint) * alpha);
    RecordValue(quantity::SolverA, a);
    RecordValue(quantity::SolverB, b);
    outer = SolveOuterDiameter(a, b);
    S(slot::Thickness) = (outer - d) * 0.5;
  }
  RecordResult(quantity::Thickness, S(slot::Thickness));
  if (pipe) RecordResult(quantity::OuterDiameter, outer);
  if (!IsShowableThickness(S(slot::Thickness))) {
    FailCalculation(messages::Infeasible);
    return;
  }
  ShowResult(S(slot::Thickness));
}
