/*
 * Finds the insulation that keeps a surface colder than the air free of condensation. Air
 * temperature and humidity give the vapour pressure, the pressure gives the dew point, and the
 * layer is then sized so that its outer surface sits at that dew point. Inputs are recorded first,
 * so a refused calculation still carries them, and each refusal returns before the later steps
 * run.
 */
#include "calculate.h"
#include "calculation.h"
#include "fixed_surface_layer.h"
#include "physical_constants.h"
#include "quantity_names.h"
#include "refusals.h"
#include "tables.h"

CalcOutcome Calculate(const CondensationInputs& in) {
  CalcOutcome outcome;
  Calculation calc(outcome, 2);
  const double airTemp = in.airTemp;
  const double mediumTemp = in.mediumTemp;
  const double humidity = in.humidity;
  const bool pipe = in.surface == Surface::Pipe;
  calc.ObjectAndAir(in.surface, in.covering, airTemp, in.pipeDiameter);
  calc.Input(quantity::MediumTemp, mediumTemp);
  calc.Input(quantity::Humidity, humidity);
  // Equal temperatures are not refused here, only a medium warmer than the air.
  if (airTemp < mediumTemp) {
    calc.Refuse(Refusal::NoCondensation);
    return outcome;
  }
  if (airTemp < LowestAllowed(Refusal::AirTempRange) || airTemp > HighestAllowed(Refusal::AirTempRange)) {
    calc.Refuse(Refusal::AirTempRange);
    return outcome;
  }
  if (humidity < LowestAllowed(Refusal::HumidityRange) || humidity > HighestAllowed(Refusal::HumidityRange)) {
    calc.Refuse(Refusal::HumidityRange);
    return outcome;
  }
  const double d = in.pipeDiameter;
  // A flat surface skips this test. The negated comparison also refuses a diameter that is not a
  // number.
  if (pipe && !(d > 0.0)) {
    calc.Refuse(Refusal::DiameterNotPositive);
    return outcome;
  }
  const double alpha =
      in.covering == Covering::Metal ? physics::kSurfaceAlpha.coldMetal : physics::kSurfaceAlpha.coldNonMetal;
  outcome.alpha = alpha;
  calc.Value(quantity::Alpha, alpha);

  // The range check above keeps the air inside the table.
  const double saturationPressure =
      calc.Lookup(VapourPressureTable, 1.0, airTemp, quantity::SaturationPressure).value;
  // Humidity is in percent: at 60 the partial pressure is 0.6 of the saturation pressure.
  const double partialPressure = saturationPressure * humidity * 0.01;
  calc.Value(quantity::PartialPressure, partialPressure);
  const TableLookup dew = calc.Lookup(DewPointTable, 1.0, partialPressure, quantity::DewPoint);
  // Very cold dry air has its dew point below the table.
  if (!dew.Found()) {
    // Replaces the lookup's own message, which would speak of the coolant temperature and not of
    // the dew point.
    calc.Refuse(Refusal::DewPointBelowTable);
    return outcome;
  }
  const double dewPoint = dew.value;
  outcome.dewPoint = dewPoint;
  const double lambda = physics::kFixedInsulationLambda;
  outcome.lambda = lambda;
  calc.Value(quantity::DewPoint, dewPoint);
  calc.Value(quantity::Lambda, lambda);

  // The surface is held at the dew point: no colder, so no water settles on it.
  FinishFixedSurfaceLayer(calc, {pipe, d, mediumTemp, dewPoint, airTemp, alpha, lambda});
  return outcome;
}
