#include <algorithm>
#include <cmath>

#include "calculate.h"
#include "calculation.h"
#include "heat_transfer.h"
#include "iteration_limits.h"
#include "messages.h"
#include "physical_constants.h"
#include "quantity_names.h"
#include "rounded_pi.h"
#include "tables.h"

namespace {

// Inner surface of the channel, per metre: 1/(π α d_e) with d_e = 2wh/(w + h).
double ChannelSurfaceResistance(double width, double height, double alpha) {
  return (width + height) / (kTwoPi * alpha * width * height);
}

// The ground between the channel and the surface, per metre.
double GroundResistance(double depth, double width, double height, double groundLambda) {
  return (std::log(3.5 * depth / height) + 0.25 * std::log(height / width)) /
         ((0.5 * width / height + 5.7) * groundLambda);
}

}  // namespace

void CalculateInto(CalcOutcome& outcome, const ChannelInputs& in) {
  outcome = CalcOutcome();
  Calculation calc(outcome, 5);
  CalcRecord& record = calc.Record();
  if (in.chosenNormBase != NormBase::SnipBuiltIn) record.Note(RecordNote::ChannelNormsBuiltIn);
  const double alpha = physics::kSurfaceAlpha.channel;
  outcome.alpha = alpha;
  const double groundTemp = in.groundTemp;
  const double depth = in.channelDepth;
  const double height = in.channelHeight;
  const double width = in.channelWidth;
  const double d = in.pipeDiameter;
  const double supplyTemp = in.supplyTemp;
  const double returnTemp = in.returnTemp;
  record.longService = in.service == Service::Over5000Hours ? 1 : 0;
  calc.Input(quantity::GroundTemp, groundTemp);
  calc.Input(quantity::GroundLambda, in.groundLambda);
  calc.Input(quantity::ChannelDepth, depth);
  calc.Input(quantity::ChannelHeight, height);
  calc.Input(quantity::ChannelWidth, width);
  calc.Input(quantity::PipeDiameter, d);
  calc.Input(quantity::SupplyTemp, supplyTemp);
  calc.Input(quantity::ReturnTemp, returnTemp);
  calc.Value(quantity::ChannelAlpha, alpha);

  if (0.5 * height >= depth) {
    calc.RefuseAfterMessage(messages::ChannelAtSurface);
    return;
  }
  const KeyedTable& table = in.service == Service::Over5000Hours ? ChannelNormOver5000 : ChannelNormUpTo5000;
  const TableLookup norm = calc.Lookup(table, d, supplyTemp, quantity::SupplyLoss);
  if (!norm.Found()) {
    calc.RefuseAfterMessage(norm.failure);
    return;
  }
  calc.NoteNormInterpolation();
  const double supplyLoss = norm.value;
  const double surfaceResistance = ChannelSurfaceResistance(width, height, alpha);
  const double groundResistance = GroundResistance(depth, width, height, in.groundLambda);
  const double outsideResistance = surfaceResistance + groundResistance;
  calc.Value(quantity::ChannelSurfaceResistance, surfaceResistance);
  calc.Value(quantity::GroundResistance, groundResistance);

  // The channel air warms with the loss of both pipes, which depends on that air: iterate on the
  // two insulation surface temperatures and on the ratio of the total loss to the supply loss,
  // relaxing each halfway.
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
    calc.RefuseAfterMessage(messages::ChannelMismatch);
    return;
  }
  if (2.0 * outer + physics::kChannelWidthClearance > width) calc.Warn(messages::ChannelTooNarrow);
  if (outer + physics::kChannelHeightClearance > height) calc.Warn(messages::ChannelTooLow);
  calc.Finish(thickness);
}
