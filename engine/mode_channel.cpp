#include <algorithm>
#include <cmath>

#include <limits>
#include <optional>

#include "calculate.h"
#include "calculation.h"
#include "channel_ground.h"
#include "heat_transfer.h"
#include "iteration_limits.h"
#include "norm_documents.h"
#include "physical_constants.h"
#include "quantity_names.h"
#include "refusals.h"
#include "rounded_pi.h"
#include "sp61_coefficients.h"
#include "sp61_norms.h"
#include "tables.h"

namespace {

// The common end of both norm bases: the layer, the losses, and whether the pipes fit.
void FinishPair(Calculation& calc, CalcOutcome& outcome, const ChannelInputs& in, double outer,
                double supplyLoss, double returnLoss) {
  const double d = in.pipeDiameter;
  const double thickness = (outer - d) * 0.5;
  outcome.supplyLoss = supplyLoss;
  outcome.returnLoss = returnLoss;
  outcome.supplyThickness = thickness;
  calc.Result(quantity::Thickness, thickness);
  calc.Result(quantity::OuterDiameter, outer);
  calc.Result(quantity::SupplyLoss, supplyLoss);
  calc.Result(quantity::ReturnLoss, returnLoss);
  // A thickness too large to show is no more a result than one that is not a number.
  if (!(thickness >= 0.0 && Calculation::IsShowableThickness(thickness))) {
    calc.RefuseAfterMessage(Refusal::ChannelMismatch);
    return;
  }
  if (2.0 * outer + physics::kChannelWidthClearance > in.channelWidth) calc.Warn(Refusal::ChannelTooNarrow);
  if (outer + physics::kChannelHeightClearance > in.channelHeight) calc.Warn(Refusal::ChannelTooLow);
  calc.Finish(thickness);
}

// The layer both pipes settle on, and the losses through it.
struct SettledPair {
  double outer = 0.0;
  double supplyLoss = 0.0;
  double returnLoss = 0.0;
};

// The channel air warms with the loss of both pipes, which depends on that air: iterate on the
// two insulation surface temperatures and on the ratio of the total loss to the supply loss,
// relaxing each halfway. The supply pipe loses its norm throughout.
SettledPair SettleBuiltInPair(Calculation& calc, const ChannelInputs& in, double supplyLoss, double outsideResistance,
                              double alpha) {
  CalcRecord& record = calc.Record();
  const double groundTemp = in.groundTemp;
  const double d = in.pipeDiameter;
  const double supplyTemp = in.supplyTemp;
  const double returnTemp = in.returnTemp;
  double lossRatio = 1.5;
  double supplySurface = (groundTemp + returnTemp) * 0.5;
  double returnSurface = supplySurface;
  double largestChange = 1.0;
  double outer = 0.0;
  double returnLoss = 0.0;
  for (const QuantityName& column :
       {quantity::ChannelAirTemp, quantity::SupplyLambda, quantity::ReturnLambda, quantity::SupplyResistance,
        quantity::OuterDiameter, quantity::ReturnLoss, quantity::SupplySurface, quantity::ReturnSurface,
        quantity::LossRatio, quantity::LargestChange}) {
    record.passColumns.Add(column);
  }
  record.iterated = true;
  const double logD = std::log(d);
  for (int pass = 1; largestChange > limits::kChannelTolerance && pass <= limits::kChannelPasses; ++pass) {
    const double channelAir =
        groundTemp + physics::kChannelLossMargin * supplyLoss * lossRatio * outsideResistance;
    const double supplyLambda = InsulationLambda((supplyTemp + supplySurface) * 0.5);
    const double returnLambda = InsulationLambda((returnTemp + returnSurface) * 0.5);

    const double supplyResistance = (supplyTemp - channelAir) / supplyLoss;
    outer = calc.SolveOuterDiameter(d, logD + supplyResistance * kTwoPi * supplyLambda, 2.0 * supplyLambda / alpha);

    const double logRatio = std::log(outer / d);
    const double supplyInsulation = logRatio / (kTwoPi * supplyLambda);
    const double returnInsulation = logRatio / (kTwoPi * returnLambda);
    const double returnSurfaceResistance = 1.0 / (kPi * alpha * outer);
    returnLoss = (returnTemp - channelAir) / (returnInsulation + returnSurfaceResistance);

    const double supplySurfaceNow = supplyTemp - supplyLoss * supplyInsulation;
    const double returnSurfaceNow = returnTemp - returnLoss * returnInsulation;
    supplySurface = (supplySurface + supplySurfaceNow) * 0.5;
    returnSurface = (returnSurface + returnSurfaceNow) * 0.5;
    largestChange =
        std::max(std::fabs(supplySurface - supplySurfaceNow), std::fabs(returnSurface - returnSurfaceNow));

    const double lossRatioNow = (supplyLoss + returnLoss) / supplyLoss;
    lossRatio = (lossRatio + lossRatioNow) * 0.5;
    largestChange = std::max(largestChange, std::fabs(lossRatio - lossRatioNow));
    record.passes.Add({channelAir, supplyLambda, returnLambda, supplyResistance, outer, returnLoss,
                       supplySurface, returnSurface, lossRatio, largestChange});
  }
  record.settled = largestChange <= limits::kChannelTolerance;
  if (!record.settled && record.passes.count == limits::kChannelPasses)
    record.Note(RecordNote::PassLimitReached);
  return {outer, supplyLoss, returnLoss};
}

// The built-in tables: the supply pipe loses its norm, the return takes the same layer.
void SizeToBuiltInNorms(Calculation& calc, CalcOutcome& outcome, const ChannelInputs& in, double alpha) {
  const KeyedTable& table = in.service == Service::Over5000Hours ? ChannelNormOver5000 : ChannelNormUpTo5000;
  const TableLookup norm = calc.Lookup(table, in.pipeDiameter, in.supplyTemp, quantity::SupplyLoss);
  if (!norm.Found()) {
    calc.RefuseAfterMessage(norm.failure);
    return;
  }
  calc.NoteNormInterpolation();
  const double surfaceResistance = ChannelSurfaceResistance(in.channelWidth, in.channelHeight, alpha);
  const double groundResistance = GroundResistance(in.channelDepth, in.channelWidth, in.channelHeight, in.groundLambda);
  calc.Value(quantity::ChannelSurfaceResistance, surfaceResistance);
  calc.Value(quantity::GroundResistance, groundResistance);
  const SettledPair pair = SettleBuiltInPair(calc, in, norm.value, surfaceResistance + groundResistance, alpha);
  FinishPair(calc, outcome, in, pair.outer, pair.supplyLoss, pair.returnLoss);
}

// Each pipe's loss through a layer of outer diameter D into channel air t_k.
struct PairLosses {
  double supply;
  double returnPipe;
};

PairLosses LossesAt(double d, double outer, double supplyTemp, double returnTemp, double channelAir,
                    double supplyLambda, double returnLambda, double alpha) {
  const double logRatio = std::log(outer / d);
  const double surface = 1.0 / (kPi * alpha * outer);
  return {(supplyTemp - channelAir) / (logRatio / (kTwoPi * supplyLambda) + surface),
          (returnTemp - channelAir) / (logRatio / (kTwoPi * returnLambda) + surface)};
}

// The common outer diameter that lets the pair lose pairLoss: the loss falls as D grows, so
// halving on ln D finds it. The bare pipe when it loses no more than that already.
double PairDiameter(double d, double supplyTemp, double returnTemp, double channelAir, double supplyLambda,
                    double returnLambda, double alpha, double pairLoss) {
  const auto excess = [&](double logOuter) {
    const PairLosses q = LossesAt(d, std::exp(logOuter), supplyTemp, returnTemp, channelAir, supplyLambda,
                                  returnLambda, alpha);
    return q.supply + q.returnPipe - pairLoss;
  };
  double low = std::log(d);
  if (!(excess(low) > 0.0)) return d;
  double high = low + 1.0;
  while (excess(high) > 0.0 && high < low + limits::kPairLogDiameterSpan) high += 1.0;
  if (excess(high) > 0.0) return std::numeric_limits<double>::quiet_NaN();
  for (int step = 0; step < limits::kPairBisections && high - low > limits::kPairLogDiameterTolerance;
       ++step) {
    const double middle = 0.5 * (low + high);
    (excess(middle) > 0.0 ? low : high) = middle;
  }
  return std::exp(high);
}

// SP 61.13330.2012: the pair's norm q_n with its coefficients, recorded; none where the
// calculation is refused.
struct Sp61PairNorm {
  double norm;
  double supportFactor;
  double regionFactor;
};

std::optional<Sp61PairNorm> LookUpSp61PairNorm(Calculation& calc, CalcOutcome& outcome, const ChannelInputs& in,
                                               double alpha) {
  const Sp61Norms* norms = in.norms.sp61Tables;
  const Sp61Table* table = norms != nullptr ? &norms->Channel(in.service) : nullptr;
  if (table == nullptr || !table->Loaded()) {
    calc.Refuse(Refusal::Sp61ChannelTableMissing);
    return std::nullopt;
  }
  const Sp61Coefficients coefficients = ResolveSp61ChannelCoefficients(in, alpha);
  RecordSp61Base(calc.Record().normBase, *table, coefficients);
  const double supportFactor = coefficients.supportFactor.value;
  const double regionFactor = coefficients.regionFactor.value;
  outcome.supportFactor = supportFactor;
  outcome.regionFactor = regionFactor;
  for (double coefficient : {supportFactor, regionFactor}) {
    if (!(coefficient > 0.0 && std::isfinite(coefficient))) {
      calc.Refuse(Refusal::CoefficientNotPositive);
      return std::nullopt;
    }
  }
  const TableLookup norm = calc.Lookup(table->Pipes(), in.pipeDiameter, in.supplyTemp, quantity::PairNorm);
  outcome.normFlux = norm.value;
  if (!norm.Found()) {
    calc.RefuseAfterMessage(norm.failure);
    return std::nullopt;
  }
  // As in mode 1: a norm of zero or below would size no layer as if none were needed.
  if (!(norm.value > 0.0)) {
    calc.Refuse(Refusal::Sp61NormNotPositive);
    return std::nullopt;
  }
  calc.NoteNormInterpolation();
  return Sp61PairNorm{norm.value, supportFactor, regionFactor};
}

// The common layer that lets the pair lose pairLoss into channel air at channelAir; λ of each
// layer follows its mean temperature, so the surfaces are iterated until they settle.
SettledPair SettleSp61Pair(Calculation& calc, const ChannelInputs& in, double channelAir, double pairLoss,
                           double alpha) {
  CalcRecord& record = calc.Record();
  for (const QuantityName& column :
       {quantity::SupplyLambda, quantity::ReturnLambda, quantity::OuterDiameter, quantity::SupplyLoss,
        quantity::ReturnLoss, quantity::SupplySurface, quantity::ReturnSurface, quantity::LargestChange}) {
    record.passColumns.Add(column);
  }
  record.iterated = true;
  const double d = in.pipeDiameter;
  double supplySurface = channelAir;
  double returnSurface = channelAir;
  double outer = d;
  PairLosses losses{0.0, 0.0};
  for (int pass = 1; pass <= limits::kChannelPasses; ++pass) {
    const double supplyLambda = InsulationLambda((in.supplyTemp + supplySurface) * 0.5);
    const double returnLambda = InsulationLambda((in.returnTemp + returnSurface) * 0.5);
    outer = PairDiameter(d, in.supplyTemp, in.returnTemp, channelAir, supplyLambda, returnLambda, alpha,
                         pairLoss);
    if (!std::isfinite(outer)) break;
    losses = LossesAt(d, outer, in.supplyTemp, in.returnTemp, channelAir, supplyLambda, returnLambda, alpha);
    const double logRatio = std::log(outer / d);
    const double supplySurfaceNow = in.supplyTemp - losses.supply * logRatio / (kTwoPi * supplyLambda);
    const double returnSurfaceNow = in.returnTemp - losses.returnPipe * logRatio / (kTwoPi * returnLambda);
    const double largestChange =
        std::max(std::fabs(supplySurfaceNow - supplySurface), std::fabs(returnSurfaceNow - returnSurface));
    supplySurface = supplySurfaceNow;
    returnSurface = returnSurfaceNow;
    record.passes.Add({supplyLambda, returnLambda, outer, losses.supply, losses.returnPipe, supplySurface,
                       returnSurface, largestChange});
    if (largestChange <= limits::kChannelTolerance) {
      record.settled = true;
      break;
    }
  }
  if (!record.settled && record.passes.count == limits::kChannelPasses)
    record.Note(RecordNote::PassLimitReached);
  return {outer, losses.supply, losses.returnPipe};
}

// SP 61.13330.2012: the norm q_n is the pair's, so the supply and the return pipe together lose
// q_n·K_reg/K through their layers (K the supports), the channel air gets q_n·K_reg, and the
// common layer is solved for that sum.
void SizeToSp61(Calculation& calc, CalcOutcome& outcome, const ChannelInputs& in, double alpha) {
  const std::optional<Sp61PairNorm> norm = LookUpSp61PairNorm(calc, outcome, in, alpha);
  if (!norm) return;
  const double surfaceResistance = ChannelSurfaceResistance(in.channelWidth, in.channelHeight, alpha);
  const double groundResistance =
      GroundResistance(in.channelDepth, in.channelWidth, in.channelHeight, in.groundLambda);
  const double allowedLoss = norm->norm * norm->regionFactor;
  const double pairLoss = allowedLoss / norm->supportFactor;
  const double channelAir = in.groundTemp + allowedLoss * (surfaceResistance + groundResistance);
  calc.Value(quantity::ChannelSurfaceResistance, surfaceResistance);
  calc.Value(quantity::GroundResistance, groundResistance);
  calc.Value(quantity::PairAllowedLoss, allowedLoss);
  calc.Value(quantity::PairLayerLoss, pairLoss);
  calc.Value(quantity::ChannelAirTemp, channelAir);
  const SettledPair pair = SettleSp61Pair(calc, in, channelAir, pairLoss, alpha);
  FinishPair(calc, outcome, in, pair.outer, pair.supplyLoss, pair.returnLoss);
}

}  // namespace

CalcOutcome Calculate(const ChannelInputs& in) {
  CalcOutcome outcome;
  Calculation calc(outcome, 5);
  CalcRecord& record = calc.Record();
  const double alpha = physics::kSurfaceAlpha.channel;
  outcome.alpha = alpha;
  record.longService = in.service == Service::Over5000Hours ? 1 : 0;
  calc.Input(quantity::GroundTemp, in.groundTemp);
  calc.Input(quantity::GroundLambda, in.groundLambda);
  calc.Input(quantity::ChannelDepth, in.channelDepth);
  calc.Input(quantity::ChannelHeight, in.channelHeight);
  calc.Input(quantity::ChannelWidth, in.channelWidth);
  calc.Input(quantity::PipeDiameter, in.pipeDiameter);
  calc.Input(quantity::SupplyTemp, in.supplyTemp);
  calc.Input(quantity::ReturnTemp, in.returnTemp);
  calc.Value(quantity::ChannelAlpha, alpha);

  if (0.5 * in.channelHeight >= in.channelDepth) {
    calc.RefuseAfterMessage(Refusal::ChannelAtSurface);
    return outcome;
  }
  if (in.norms.base == NormBase::Sp61) {
    SizeToSp61(calc, outcome, in, alpha);
  } else {
    SizeToBuiltInNorms(calc, outcome, in, alpha);
  }
  return outcome;
}
