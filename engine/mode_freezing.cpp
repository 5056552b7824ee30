/*
 * Sizes the insulation that keeps standing water in a pipe from freezing during a stop of given
 * length. The inputs are recorded and checked, then the heat stored in water and steel is turned
 * into the thermal resistance the layer must have, and the outer diameter is solved from that
 * resistance. The checks have to come before FreezingTermsOf, which divides by temperature
 * differences without testing them.
 */
#include <cmath>

#include "calculate.h"
#include "calculation.h"
#include "freezing_terms.h"
#include "physical_constants.h"
#include "quantity_names.h"
#include "refusals.h"
#include "rounded_pi.h"

// Expects inputs that RefusedInputs has let through. Both capacities are heat per metre of pipe
// divided by a temperature difference, so their sum can be set against time and resistance.
FreezingTerms FreezingTermsOf(const FreezingInputs& in) {
  const double d = in.pipeDiameter;
  // Twice the mean difference, which the factor 2.0 in the cooling term cancels. With a freezing
  // point of 0, water at 10 and air at -20 give 10 + 40 = 50, a mean difference of 25.
  const double meanDifferenceTwice = (in.waterTemp + physics::kFreezingTemp) - 2.0 * in.airTemp;
  // The diameter is in metres and the wall in millimetres: 0.057 m with a 3.5 mm wall leaves 0.05
  // m.
  const double innerDiameter = d - 2.0 * in.wallThicknessMm * 0.001;
  const double waterArea = kPi * innerDiameter * innerDiameter * 0.25;
  const double steelArea = kPi * d * d * 0.25 - waterArea;
  // Heat per metre given up while cooling to the freezing point, over the mean difference to the air.
  const double coolingCapacity = (in.waterTemp - physics::kFreezingTemp) * 2.0 *
                                 (waterArea * physics::kWaterDensity * physics::kWaterHeat +
                                  steelArea * physics::kSteelDensity * physics::kSteelHeat) /
                                 meanDifferenceTwice;
  // Latent heat of the share that may freeze, over the difference to the air.
  const double freezingCapacity = physics::kFrozenShare * waterArea * physics::kWaterDensity *
                                  physics::kLatentHeat / (physics::kFreezingTemp - in.airTemp);
  return {innerDiameter, coolingCapacity, freezingCapacity};
}

namespace {

// Refuses the inputs the method cannot take; false when the calculation goes on.
bool RefusedInputs(Calculation& calc, const FreezingInputs& in) {
  // Records the refusal and returns true, so each check below can refuse and leave in one
  // statement.
  const auto refuse = [&](Refusal refusal) {
    calc.Refuse(refusal);
    return true;
  };
  // Also keeps the divisor of the freezing term above zero.
  if (in.airTemp >= physics::kFreezingTemp) return refuse(Refusal::NoFreezing);
  if (!(in.pipeDiameter > 0.0)) return refuse(Refusal::DiameterNotPositive);
  if (in.waterTemp < LowestAllowed(Refusal::WaterBelowZero)) return refuse(Refusal::WaterBelowZero);
  // A wall that fills the pipe, and a mean cooling difference of zero, would divide by zero below.
  if (!(2.0 * in.wallThicknessMm * 0.001 < in.pipeDiameter)) return refuse(Refusal::WallTooThick);
  // Must stay the same expression as in FreezingTermsOf, since the test below guards the division
  // there.
  const double meanDifferenceTwice = (in.waterTemp + physics::kFreezingTemp) - 2.0 * in.airTemp;
  if (meanDifferenceTwice == 0.0) return refuse(Refusal::NoCoolingDifference);
  return false;
}

}  // namespace

CalcOutcome Calculate(const FreezingInputs& in) {
  CalcOutcome outcome;
  Calculation calc(outcome, 4);
  calc.Record().isPipe = 1;  // standing water freezes in pipes only
  calc.Input(quantity::AirTemp, in.airTemp);
  calc.Input(quantity::PipeDiameter, in.pipeDiameter);
  calc.Input(quantity::WallThickness, in.wallThicknessMm);
  calc.Input(quantity::WaterTemp, in.waterTemp);
  calc.Input(quantity::StopHours, in.stopHours);
  if (RefusedInputs(calc, in)) return outcome;
  const double d = in.pipeDiameter;
  const double alpha = physics::kSurfaceAlpha.outdoors;
  const double lambda = physics::kFixedInsulationLambda;
  outcome.alpha = alpha;
  outcome.lambda = lambda;
  calc.Value(quantity::Alpha, alpha);
  calc.Value(quantity::Lambda, lambda);

  const FreezingTerms terms = FreezingTermsOf(in);
  const double innerDiameter = terms.innerDiameter;
  const double coolingCapacity = terms.cooling;
  const double freezingCapacity = terms.freezing;
  // A longer stop asks for more resistance, and more stored heat for less.
  const double resistance = physics::kTimeMargin * in.stopHours / (coolingCapacity + freezingCapacity);
  calc.Value(quantity::InnerDiameter, innerDiameter);
  calc.Value(quantity::CoolingTerm, coolingCapacity);
  calc.Value(quantity::FreezingTerm, freezingCapacity);
  calc.Value(quantity::RequiredResistance, resistance);

  // ln(D/d)/(2πλ) + 1/(παD) = R
  const double a = std::log(d) + kTwoPi * lambda * resistance;
  // Multiplying the equation by 2πλ gives ln D + b/D = a. Here b reduces to 2λ/α, the form mode 5
  // passes to the same solver: λ = 0.05 and α = 10 give 0.01.
  const double b = kTwoPi * lambda * (1.0 / (kPi * alpha));
  calc.Value(quantity::SolverA, a);
  calc.Value(quantity::SolverB, b);
  const double outer = calc.SolveOuterDiameter(d, a, b);
  const double thickness = (outer - d) * 0.5;
  calc.Result(quantity::Thickness, thickness);
  calc.Result(quantity::OuterDiameter, outer);
  // Written as a negated conjunction so that a thickness that is not a number is refused too. The
  // upper bound grows with the pipe diameter.
  if (!(thickness >= 0.0 && thickness <= physics::kLargestThicknessInDiameters * d &&
        Calculation::IsShowableThickness(thickness))) {
    calc.RefuseAfterMessage(Refusal::Infeasible);
    return outcome;
  }
  calc.Finish(thickness);
  return outcome;
}
