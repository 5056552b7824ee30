#include <cmath>

#include "calc_engine.h"
#include "heat_transfer.h"
#include "messages.h"
#include "tables.h"

namespace {

// The flat-surface row of the norm tables.
constexpr double kFlatSurfaceKey = 1.42;

const KeyedTable& NormTable(int indoor, int longService) {
  if (indoor == 0) return longService == 1 ? NormOutdoorLong : NormOutdoorShort;
  return longService == 1 ? NormIndoorLong : NormIndoorShort;
}

// Outdoors the wind sets α whatever the covering; indoors a shiny metal covering radiates less.
double OuterAlphaForNorms(int indoor, int metalCover) {
  if (indoor == 0) return 29.0;
  return metalCover == 1 ? 6.0 : 11.0;
}

}  // namespace

void CalcEngine::CalcNormLoss() {
  const double airTemp = S(slot::AirTemp);
  const double coolantTemp = S(slot::CoolantTemp);
  if (airTemp >= coolantTemp) {
    FailCalculation(messages::NoHeatLoss);
    return;
  }
  double surfaceTemp = airTemp;
  const bool pipe = Flag(IsPipe) == 1;
  if (!pipe) S(slot::PipeDiameter) = kFlatSurfaceKey;
  S(slot::Alpha) = OuterAlphaForNorms(Flag(Indoor), Flag(MetalCover));

  S(slot::NormFlux) =
      Interpolate(NormTable(Flag(Indoor), Flag(LongService)), S(slot::PipeDiameter), coolantTemp);
  if (S(slot::NormFlux) == 0.0) {
    display_.InfoBox(LookupMessage);
    S(slot::Thickness) = 0.0;
    display_.ShowThickness(0.0);
    return;
  }

  const double d = S(slot::PipeDiameter);
  const double q = S(slot::NormFlux);
  const double alpha = S(slot::Alpha);
  // λ depends on the mean layer temperature, which depends on the thickness: relax the surface
  // temperature halfway each pass until it settles.
  for (int pass = 0; pass < 30; ++pass) {
    Lambda = InsulationLambda((surfaceTemp + coolantTemp) * 0.5);
    double freshSurfaceTemp = 0.0;
    if (!pipe) {
      // q = (t_c − t_a) / (δ/λ + 1/α)
      S(slot::Thickness) = ((coolantTemp - airTemp) / q - 1.0 / alpha) * Lambda;
      freshSurfaceTemp = coolantTemp - q * S(slot::Thickness) / Lambda;
    } else {
      const double outer = SolveOuterDiameter(std::log(d) + TwoPi * Lambda * (coolantTemp - airTemp) / q,
                                              2.0 * Lambda / alpha);
      S(slot::Thickness) = (outer - d) * 0.5;
      freshSurfaceTemp = coolantTemp - std::log(outer / d) * q / (TwoPi * Lambda);
    }
    surfaceTemp = (surfaceTemp + freshSurfaceTemp) * 0.5;
    if (std::fabs(surfaceTemp - freshSurfaceTemp) <= 0.1) break;
  }
  if (!IsShowableThickness(S(slot::Thickness))) {
    FailCalculation(messages::Infeasible);
    return;
  }
  display_.ShowThickness(S(slot::Thickness));
}
