#include "installed_check.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "channel_ground.h"
#include "freezing_terms.h"
#include "heat_transfer.h"
#include "physical_constants.h"
#include "refusals.h"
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
    check.reason = RefusalText(Refusal::DesignRefused);
    return false;
  }
  if (!(thickness >= 0.0) || !std::isfinite(thickness)) {
    check.reason = RefusalText(Refusal::InstalledNotALength);
    return false;
  }
  return true;
}

// The heat flux through the layer (inner temperature to the air), with λ at the layer's mean
// temperature. The surface temperature is a fixed point of "λ at the mean of this estimate gives
// this surface temperature"; λ changes little with it, so the plain iteration settles in a few
// passes, here to far below the digits the check prints. Leaves the last pass's λ and surface
// temperature in the check.
double SettleLayer(InstalledCheck& check, bool pipe, double d, double thickness, double airTemp,
                   double innerTemp, double alpha) {
  double surfaceTemp = airTemp;
  double lambda = 0.0;
  double flux = 0.0;
  double freshSurfaceTemp = airTemp;
  const LayerShape layer = ShapeOf(pipe, d, thickness);
  for (int pass = 0; pass < limits::kCheckPasses; ++pass) {
    lambda = InsulationLambda((surfaceTemp + innerTemp) * 0.5);
    const Resistances r = ResistancesOf(layer, lambda, alpha);
    flux = (innerTemp - airTemp) / (r.layer + r.surface);
    freshSurfaceTemp = airTemp + flux * r.surface;
    check.passes.Add({lambda, freshSurfaceTemp, surfaceTemp});
    const bool settled = std::fabs(surfaceTemp - freshSurfaceTemp) <= limits::kCheckSurfaceTolerance;
    surfaceTemp = freshSurfaceTemp;
    if (settled) {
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

// The heat flux and surface temperature through the layer at a fixed λ (modes 2 and 4 size with
// one), so the check sees the layer as the design saw it.
double LayerAtFixedLambda(InstalledCheck& check, bool pipe, double d, double thickness, double airTemp,
                          double innerTemp, double lambda, double alpha) {
  const Resistances r = ResistancesOf(ShapeOf(pipe, d, thickness), lambda, alpha);
  const double flux = (innerTemp - airTemp) / (r.layer + r.surface);
  check.lambda = lambda;
  check.alpha = alpha;
  check.surfaceTemp = airTemp + flux * r.surface;
  check.perMetre = pipe;
  check.settled = true;
  return flux;
}

// The figures of a check are shown with up to three decimals; two values that print alike there
// are equal as far as anyone reading the check can tell, and the check takes them so.
constexpr int kPrintedDecimals = 3;

bool PrintAlike(double a, double b) {
  char first[64];
  char second[64];
  std::snprintf(first, sizeof first, "%.*f", kPrintedDecimals, a);
  std::snprintf(second, sizeof second, "%.*f", kPrintedDecimals, b);
  return std::strcmp(first, second) == 0;
}

// value ≤ limit, at the precision the check prints.
bool AtMost(double value, double limit) {
  return value <= limit || PrintAlike(value, limit);
}

CheckStatus Verdict(bool holds) {
  return holds ? CheckStatus::Holds : CheckStatus::Fails;
}

// Holds the settled surface to the placement's limit, where the design has one.
bool WithinSurfaceLimit(InstalledCheck& check, const CalcOutcome& design) {
  if (!design.surfaceLimit) return true;
  check.surfaceLimit = design.surfaceLimit;
  check.surfaceLimitHolds = AtMost(*check.surfaceTemp, *design.surfaceLimit);
  check.surfaceLimitDecides = design.surfaceLimitGoverns;
  return check.surfaceLimitHolds;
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
  check.limitHolds = AtMost(*check.heatFlux, check.limit);
  const bool withinLimit = WithinSurfaceLimit(check, design);
  check.status = Verdict(check.limitHolds && withinLimit);
  return check;
}

InstalledCheck CheckInstalled(const CondensationInputs& in, const CalcOutcome& design, double thickness) {
  InstalledCheck check;
  if (!Checkable(check, design, thickness)) return check;
  // Mode 2 sizes with its fixed λ: the check holds the layer to the same model.
  const bool pipe = in.surface == Surface::Pipe;
  check.heatFlux = LayerAtFixedLambda(check, pipe, in.pipeDiameter, thickness, in.airTemp, in.mediumTemp,
                                      *design.lambda, *design.alpha);
  check.limit = *design.dewPoint;
  check.limitHolds = AtMost(check.limit, *check.surfaceTemp);
  check.status = Verdict(check.limitHolds);
  return check;
}

InstalledCheck CheckInstalled(const SurfaceTempInputs& in, const CalcOutcome& design, double thickness) {
  InstalledCheck check;
  if (!Checkable(check, design, thickness)) return check;
  const bool pipe = in.surface == Surface::Pipe;
  check.heatFlux =
      SettleLayer(check, pipe, in.pipeDiameter, thickness, in.airTemp, in.coolantTemp, *design.alpha);
  check.limit = in.surfaceTemp;
  check.limitHolds = AtMost(*check.surfaceTemp, check.limit);
  const bool withinLimit = WithinSurfaceLimit(check, design);
  check.status = Verdict(check.limitHolds && withinLimit);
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
  check.limitHolds = AtMost(check.limit, *check.hoursToAllowedIce);
  check.status = Verdict(check.limitHolds);
  return check;
}

namespace {

// The pair in the channel at an installed layer: what each pipe loses, the channel air, and the
// supply layer's surface and λ.
struct ChannelPairAtLayer {
  double supplyLoss = 0.0;
  double returnLoss = 0.0;
  double channelAir = 0.0;
  double supplySurface = 0.0;
  std::optional<double> supplyLambda;
  bool settled = false;
};

// With λ fixed, the channel air is linear in the losses: t_k = t_gr + m·R_out·(q1 + q2), each
// q = (t − t_k)/R, solved for t_k directly; λ of each layer then follows its surface temperature.
// margin: the share of the losses that reaches the channel air; outside: the channel surface's
// and the ground's resistance.
ChannelPairAtLayer SettlePairAtLayer(const ChannelInputs& in, double outer, double alpha, double margin,
                                     double outside) {
  const double d = in.pipeDiameter;
  const double logRatio = std::log(outer / d);
  const double surface = 1.0 / (kPi * alpha * outer);
  ChannelPairAtLayer pair;
  pair.channelAir = in.groundTemp;
  pair.supplySurface = in.groundTemp;
  double returnSurface = in.groundTemp;
  for (int pass = 0; pass < limits::kCheckPasses; ++pass) {
    const double supplyLambda = InsulationLambda((in.supplyTemp + pair.supplySurface) * 0.5);
    const double returnLambda = InsulationLambda((in.returnTemp + returnSurface) * 0.5);
    const double supplyResistance = logRatio / (kTwoPi * supplyLambda) + surface;
    const double returnResistance = logRatio / (kTwoPi * returnLambda) + surface;
    const double gain = margin * outside;
    pair.channelAir =
        (in.groundTemp + gain * (in.supplyTemp / supplyResistance + in.returnTemp / returnResistance)) /
        (1.0 + gain * (1.0 / supplyResistance + 1.0 / returnResistance));
    pair.supplyLoss = (in.supplyTemp - pair.channelAir) / supplyResistance;
    pair.returnLoss = (in.returnTemp - pair.channelAir) / returnResistance;
    const double supplyNow = in.supplyTemp - pair.supplyLoss * logRatio / (kTwoPi * supplyLambda);
    const double returnNow = in.returnTemp - pair.returnLoss * logRatio / (kTwoPi * returnLambda);
    const double change =
        std::max(std::fabs(supplyNow - pair.supplySurface), std::fabs(returnNow - returnSurface));
    pair.supplySurface = supplyNow;
    returnSurface = returnNow;
    pair.supplyLambda = supplyLambda;
    if (change <= limits::kCheckSurfaceTolerance) {
      pair.settled = true;
      break;
    }
  }
  return pair;
}

}  // namespace

InstalledCheck CheckInstalled(const ChannelInputs& in, const CalcOutcome& design, double thickness) {
  InstalledCheck check;
  if (!Checkable(check, design, thickness)) return check;
  const bool sp61 = in.norms.base == NormBase::Sp61;
  // The heat that reaches the channel air: the pipes' losses with the method's margin, or with K
  // for the supports under SP 61.
  const double margin = sp61 ? design.supportFactor.value_or(1.0) : physics::kChannelLossMargin;
  const double alpha = *design.alpha;
  const double outside =
      ChannelSurfaceResistance(in.channelWidth, in.channelHeight, alpha) +
      GroundResistance(in.channelDepth, in.channelWidth, in.channelHeight, in.groundLambda);
  const double outer = in.pipeDiameter + 2.0 * thickness;
  const ChannelPairAtLayer pair = SettlePairAtLayer(in, outer, alpha, margin, outside);
  const double supplyLoss = pair.supplyLoss;
  const double returnLoss = pair.returnLoss;
  check.lambda = pair.supplyLambda;
  check.settled = pair.settled;
  check.alpha = alpha;
  check.perMetre = true;
  check.supplyLoss = supplyLoss;
  check.returnLoss = returnLoss;
  check.channelAirTemp = pair.channelAir;
  check.surfaceTemp = pair.supplySurface;
  if (sp61) {
    check.supportFactor = margin;
    check.heatFlux = margin * (supplyLoss + returnLoss);
    check.limit = design.normFlux.value_or(0.0) * design.regionFactor.value_or(1.0);
  } else {
    check.heatFlux = supplyLoss;
    check.limit = design.supplyLoss.value_or(0.0);
  }
  check.limitHolds = AtMost(*check.heatFlux, check.limit);
  check.status = Verdict(check.limitHolds);
  check.channelTooNarrow = 2.0 * outer + physics::kChannelWidthClearance > in.channelWidth;
  check.channelTooLow = outer + physics::kChannelHeightClearance > in.channelHeight;
  return check;
}
