// One calculation with its product and check: which layer is ordered, and what happens to the
// order and the check when the design or the product settings are refused.
#include <gtest/gtest.h>

#include <array>
#include <cstring>

#include "engine/design.h"
#include "engine/refusals.h"

namespace {

NormLossInputs OutdoorPipe() {
  NormLossInputs in;
  in.airTemp = -5.0;
  in.pipeDiameter = 0.108;
  in.coolantTemp = 150.0;
  in.surface = Surface::Pipe;
  return in;
}

TEST(Design, OrdersTheResultLineAndChecksTheLayerAsFitted) {
  const Design design = DesignFor(OutdoorPipe(), {}, 25.0);
  ASSERT_FALSE(design.outcome.Refused());
  ASSERT_TRUE(design.order.Ordered());
  EXPECT_DOUBLE_EQ(design.order.thicknessMm, design.outcome.thickness * 1000.0);
  EXPECT_EQ(design.order.run, 25.0);
  EXPECT_DOUBLE_EQ(design.check.installedThickness, design.order.installedMm / 1000.0);
  // Rounded up to the stock, the fitted layer is at least the calculated one: mode 1 holds.
  EXPECT_GE(design.order.installedMm, design.order.thicknessMm);
  EXPECT_EQ(design.check.status, CheckStatus::Holds);
}

ChannelInputs Channel108() {
  ChannelInputs in;
  in.groundTemp = 5.0;
  in.groundLambda = 1.74;
  in.channelDepth = 1.5;
  in.channelHeight = 0.6;
  in.channelWidth = 1.2;
  in.pipeDiameter = 0.108;
  in.supplyTemp = 90.0;
  in.returnTemp = 50.0;
  return in;
}

// The supply and the return pipe take the same layer: material and covering are for both. The
// ring per metre is π(d + δ_i)δ_i·K_c and the covering π(d + 2δ_i), each twice over the 100 m run.
TEST(Design, TheChannelOrdersForBothPipesAndChecksTheSupplyPipe) {
  const ChannelInputs in = Channel108();
  const Design design = DesignFor(in, {}, 100.0);
  ASSERT_FALSE(design.outcome.Refused());
  ASSERT_TRUE(design.outcome.supplyThickness.has_value());
  EXPECT_DOUBLE_EQ(design.order.thicknessMm, *design.outcome.supplyThickness * 1000.0);
  EXPECT_EQ(design.order.pipes, 2);
  const double installed = design.order.InstalledThickness();
  const double ring = 3.14159265359 * (0.108 + installed) * installed * 1.2;
  EXPECT_NEAR(design.order.material, 2.0 * 100.0 * ring, 1e-9);
  EXPECT_NEAR(design.order.cladding, 2.0 * 100.0 * 3.14159265359 * (0.108 + 2.0 * installed), 1e-9);
  // The layer as fitted is at least the calculated one: the supply pipe loses no more than its norm.
  EXPECT_EQ(design.check.status, CheckStatus::Holds);
  ASSERT_TRUE(design.check.supplyLoss && design.check.returnLoss);
  EXPECT_LE(*design.check.supplyLoss, *design.outcome.supplyLoss + 1e-3);
  EXPECT_EQ(design.check.limit, *design.outcome.supplyLoss);
}

// A channel that holds the calculated layer but not the one ordered: the check says so.
TEST(Design, TheChannelIsMeasuredWithTheInstalledLayer) {
  ChannelInputs in = Channel108();
  const Design roomy = DesignFor(in);
  ASSERT_FALSE(roomy.outcome.Refused());
  const double calculated = 0.108 + 2.0 * *roomy.outcome.supplyThickness;
  const double installed = 0.108 + 2.0 * roomy.order.InstalledThickness();
  ASSERT_GT(installed, calculated + 0.004);
  // Width between what the calculated and what the installed pipes need: 2D + 0,3 m.
  in.channelWidth = 2.0 * (calculated + installed) * 0.5 + 0.3;
  const Design tight = DesignFor(in);
  ASSERT_FALSE(tight.outcome.Refused());
  for (const OutcomeMessage& message : tight.outcome.messages) {
    EXPECT_STRNE(message.text, RefusalText(Refusal::ChannelTooNarrow));
  }
  EXPECT_TRUE(tight.check.channelTooNarrow);
  EXPECT_FALSE(tight.check.channelTooLow);
  EXPECT_FALSE(roomy.check.channelTooNarrow);
}

TEST(Design, ARefusedDesignOrdersNothingAndIsNotChecked) {
  NormLossInputs in = OutdoorPipe();
  in.pipeDiameter = -1.0;  // no pipe: the method refuses
  const Design design = DesignFor(in);
  ASSERT_TRUE(design.outcome.Refused());
  EXPECT_EQ(design.order.status, OrderStatus::NothingToOrder);
  EXPECT_STREQ(design.order.message, RefusalText(Refusal::DesignRefusedNothingToOrder));
  EXPECT_EQ(design.check.status, CheckStatus::NotChecked);
  EXPECT_STREQ(design.check.reason, RefusalText(Refusal::DesignRefused));
}

TEST(Design, RefusedProductSettingsLeaveTheDesignUncheckedWithTheirReason) {
  ProductSettings product;
  product.compaction = 0.9;
  const Design design = DesignFor(OutdoorPipe(), product);
  ASSERT_FALSE(design.outcome.Refused());
  EXPECT_EQ(design.order.status, OrderStatus::Refused);
  EXPECT_EQ(design.check.status, CheckStatus::NotChecked);
  EXPECT_STREQ(design.check.reason, RefusalText(Refusal::CompactionBelowOne));
}

}  // namespace
