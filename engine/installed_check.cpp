#include "installed_check.h"

#include <cmath>

#include "freezing_terms.h"
#include "heat_transfer.h"
#include "messages.h"
#include "physical_constants.h"
#include "rounded_pi.h"

namespace {

// Thermal resistances of the layer and of its outer surface, per metre of pipe or per m².
struct Resistances {
  double layer;
  double surface;
};

// The layer's shape, which the passes do not change: a flat layer's thickness, or a pipe
// layer's outer diameter and ln(D/d), worked out once.
struct LayerShape {
  bool pipe;
  double thickness;
  double outer;
  double logRatio;
};

LayerShape ShapeOf(bool pipe, double d, double thickness) {
  if (!pipe) return {false, thickness, 0.0, 0.0};
  const double outer = d + 2.0 * thickness;
  return {true, thickness, outer, std::log(outer / d)};
}

Resistances ResistancesOf(const LayerShape& layer, double lambda, double alpha) {
  if (!layer.pipe) return {layer.thickness / lambda, 1.0 / alpha};
  return {layer.logRatio / (kTwoPi * lambda), 1.0 / (kPi * alpha * layer.outer)};
}

bool Checkable(InstalledCheck& check, const CalcOutcome& design, double thickness) {
  check.installedThickness = thickness;
  if (design.Refused()) {
    check.reason = messages::DesignRefused;
    return false;
  }
  if (!(thickness >= 0.0) || !std::isfinite(thickness)) {
    check.reason = messages::InstalledNotALength;
    return false;
  }
  return true;
}

// The heat flux through the layer (inner temperature to the air), with λ at the layer's mean
// temperature: the surface temperature is relaxed halfway each pass, as mode 1 relaxes it,
// until the estimate and the fresh value agree. Leaves the last pass's λ and surface
// temperature in the check.
double SettleLayer(InstalledCheck& check, bool pipe, double d, double thickness, double airTemp,
                   double innerTemp, double alpha) {
  double surfaceTemp = airTemp;
  double lambda = 0.0;
  double flux = 0.0;
  double freshSurfaceTemp = airTemp;
  const LayerShape layer = ShapeOf(pipe, d, thickness);
  for (int pass = 0; pass < limits::kNormLossPasses; ++pass) {
    lambda = InsulationLambda((surfaceTemp + innerTemp) * 0.5);
    const Resistances r = ResistancesOf(layer, lambda, alpha);
    flux = (innerTemp - airTemp) / (r.layer + r.surface);
    freshSurfaceTemp = airTemp + flux * r.surface;
    surfaceTemp = (surfaceTemp + freshSurfaceTemp) * 0.5;
    check.passes.Add({lambda, freshSurfaceTemp, surfaceTemp});
    if (std::fabs(surfaceTemp - freshSurfaceTemp) <= limits::kNormLossSurfaceTolerance) {
      check.settled = true;
      break;
    }
  }
  check.lambda = lambda;
  check.alpha = alpha;
  check.surfaceTemp = freshSurfaceTemp;
  check.perMetre = pipe;
  return flux;
}

CheckStatus Verdict(bool holds) {
  return holds ? CheckStatus::Holds : CheckStatus::Fails;
}

}  // namespace

InstalledCheck CheckInstalled(const NormLossInputs& in, const CalcOutcome& design, double thickness) {
  InstalledCheck check;
  if (!Checkable(check, design, thickness)) return check;
  // A pipe above the largest bore of SP 61's tables was sized per m² of its surface.
  const bool pipe = in.surface == Surface::Pipe && !design.record.normBase.pipeAsFlat;
  const double supportFactor = design.supportFactor.value_or(1.0);
  const double flux =
      SettleLayer(check, pipe, in.pipeDiameter, thickness, in.airTemp, in.coolantTemp, *design.alpha);
  check.supportFactor = supportFactor;
  check.heatFlux = supportFactor * flux;
  check.limit = *design.normFlux * design.regionFactor.value_or(1.0);
  check.status = Verdict(*check.heatFlux <= check.limit);
  return check;
}

InstalledCheck CheckInstalled(const CondensationInputs& in, const CalcOutcome& design, double thickness) {
  InstalledCheck check;
  if (!Checkable(check, design, thickness)) return check;
  const bool pipe = in.surface == Surface::Pipe;
  check.heatFlux =
      SettleLayer(check, pipe, in.pipeDiameter, thickness, in.airTemp, in.mediumTemp, *design.alpha);
  check.limit = *design.dewPoint;
  check.status = Verdict(*check.surfaceTemp >= check.limit);
  return check;
}

InstalledCheck CheckInstalled(const SurfaceTempInputs& in, const CalcOutcome& design, double thickness) {
  InstalledCheck check;
  if (!Checkable(check, design, thickness)) return check;
  const bool pipe = in.surface == Surface::Pipe;
  check.heatFlux =
      SettleLayer(check, pipe, in.pipeDiameter, thickness, in.airTemp, in.coolantTemp, *design.alpha);
  check.limit = in.surfaceTemp;
  check.status = Verdict(*check.surfaceTemp <= check.limit);
  return check;
}

InstalledCheck CheckInstalled(const FreezingInputs& in, const CalcOutcome& design, double thickness) {
  InstalledCheck check;
  if (!Checkable(check, design, thickness)) return check;
  // Mode 4's own λ and α: the time the water stands is R × the heat it gives up per kelvin.
  const Resistances r = ResistancesOf(ShapeOf(true, in.pipeDiameter, thickness), *design.lambda, *design.alpha);
  const double resistance = r.layer + r.surface;
  const FreezingTerms terms = FreezingTermsOf(in);
  check.lambda = design.lambda;
  check.alpha = design.alpha;
  check.hoursToFreezingPoint = resistance * terms.cooling;
  check.hoursToAllowedIce = resistance * (terms.cooling + terms.freezing);
  check.limit = physics::kTimeMargin * in.stopHours;
  check.status = Verdict(*check.hoursToAllowedIce >= check.limit);
  return check;
}
