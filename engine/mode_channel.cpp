#include <algorithm>
#include <cmath>

#include "calc_engine.h"
#include "heat_transfer.h"
#include "iteration_limits.h"
#include "messages.h"
#include "physical_constants.h"
#include "quantity_names.h"
#include "tables.h"

namespace {

// Inner surface of the channel, per metre: 1/(π α d_e) with d_e = 2wh/(w + h).
double ChannelSurfaceResistance(double width, double height, double alpha) {
  return (width + height) / (CalcEngine::TwoPi * alpha * width * height);
}

// The ground between the channel and the surface, per metre.
double GroundResistance(double depth, double width, double height, double groundLambda) {
  return (std::log(3.5 * depth / height) + 0.25 * std::log(height / width)) /
         ((0.5 * width / height + 5.7) * groundLambda);
}

}  // namespace

void CalcEngine::CalcChannel() {
  S(slot::ChannelAlpha) = physics::kSurfaceAlpha.channel;
  const double alpha = S(slot::ChannelAlpha);
  const double groundTemp = S(slot::GroundTemp);
  const double depth = S(slot::ChannelDepth);
  const double height = S(slot::ChannelHeight);
  const double width = S(slot::ChannelWidth);
  const double d = S(slot::ChannelPipeDiameter);
  const double supplyTemp = S(slot::SupplyTemp);
  const double returnTemp = S(slot::ReturnTemp);
  CalcRecord& record = Rec();
  record.longService = Flag(LongService);
  RecordInput(quantity::GroundTemp, groundTemp);
  RecordInput(quantity::GroundLambda, S(slot::GroundLambda));
  RecordInput(quantity::ChannelDepth, depth);
  RecordInput(quantity::ChannelHeight, height);
  RecordInput(quantity::ChannelWidth, width);
  RecordInput(quantity::PipeDiameter, d);
  RecordInput(quantity::SupplyTemp, supplyTemp);
  RecordInput(quantity::ReturnTemp, returnTemp);
  RecordValue(quantity::ChannelAlpha, alpha);

  if (0.5 * height >= depth) {
    RejectAfterMessage(messages::ChannelAtSurface);
    return;
  }
  const KeyedTable& table = Flag(LongService) == 1 ? ChannelNormOver5000 : ChannelNormUpTo5000;
  const TableLookup norm = Lookup(table, d, supplyTemp, quantity::SupplyLoss);
  if (!norm.Found()) {
    RejectAfterMessage(norm.failure);
    return;
  }
  const RecordedLookup& lookedUp = *(record.lookups.end() - 1);
  if (lookedUp.betweenRows) record.Note(RecordNote::NormBetweenRows);
  if (lookedUp.betweenColumns) record.Note(RecordNote::NormBetweenColumns);
  const double supplyLoss = norm.value;
  const double surfaceResistance = ChannelSurfaceResistance(width, height, alpha);
  const double groundResistance = GroundResistance(depth, width, height, S(slot::GroundLambda));
  const double outsideResistance = surfaceResistance + groundResistance;
  RecordValue(quantity::ChannelSurfaceResistance, surfaceResistance);
  RecordValue(quantity::GroundResistance, groundResistance);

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
  for (int pass = 1; largestChange > limits::kChannelTolerance && pass <= limits::kChannelPasses; ++pass) {
    const double channelAir =
        groundTemp + physics::kChannelLossMargin * supplyLoss * lossRatio * outsideResistance;
    S(slot::CoolantTemp) = supplyTemp;
    const double supplyLambda = InsulationLambda((S(slot::CoolantTemp) + supplySurface) * 0.5);
    S(slot::CoolantTemp) = returnTemp;
    const double returnLambda = InsulationLambda((S(slot::CoolantTemp) + returnSurface) * 0.5);

    const double supplyResistance = (supplyTemp - channelAir) / supplyLoss;
    S(slot::PipeDiameter) = d;
    outer =
        SolveOuterDiameter(std::log(d) + supplyResistance * TwoPi * supplyLambda, 2.0 * supplyLambda / alpha);

    const double supplyInsulation = std::log(outer / d) / (TwoPi * supplyLambda);
    const double returnInsulation = std::log(outer / d) / (TwoPi * returnLambda);
    const double returnSurfaceResistance = 1.0 / (Pi * alpha * outer);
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

  S(slot::SupplyLoss) = supplyLoss;
  S(slot::ReturnLoss) = returnLoss;
  const double thickness = (outer - d) * 0.5;
  S(slot::SupplyThickness) = thickness;
  S(slot::Thickness) = thickness;
  RecordResult(quantity::Thickness, thickness);
  RecordResult(quantity::OuterDiameter, outer);
  RecordResult(quantity::SupplyLoss, supplyLoss);
  RecordResult(quantity::ReturnLoss, returnLoss);
  // A thickness too large to show is no more a result than one that is not a number.
  if (!(thickness >= 0.0 && IsShowableThickness(thickness))) {
    RejectAfterMessage(messages::ChannelMismatch);
    return;
  }
  if (2.0 * outer + physics::kChannelWidthClearance > width) ShowBox(messages::ChannelTooNarrow);
  if (outer + physics::kChannelHeightClearance > height) ShowBox(messages::ChannelTooLow);
  ShowResult(thickness);
}
