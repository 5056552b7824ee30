// One calculation with its product and check: which layer is ordered, and what happens to the
// order and the check when the design or the product settings are refused.
#include <gtest/gtest.h>

#include <array>
#include <cstring>

#include "engine/design.h"
#include "engine/messages.h"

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

TEST(Design, TheChannelOrdersForItsSupplyPipeAndIsNotChecked) {
  ChannelInputs in;
  in.groundTemp = 5.0;
  in.groundLambda = 1.74;
  in.channelDepth = 1.5;
  in.channelHeight = 0.6;
  in.channelWidth = 1.2;
  in.pipeDiameter = 0.159;
  in.supplyTemp = 90.0;
  in.returnTemp = 50.0;
  const Design design = DesignFor(in);
  ASSERT_FALSE(design.outcome.Refused());
  ASSERT_TRUE(design.outcome.supplyThickness.has_value());
  EXPECT_DOUBLE_EQ(design.order.thicknessMm, *design.outcome.supplyThickness * 1000.0);
  EXPECT_EQ(design.check.status, CheckStatus::NotChecked);
  EXPECT_STREQ(design.check.reason, messages::ChannelNotChecked);
}

TEST(Design, ARefusedDesignOrdersNothingAndIsNotChecked) {
  NormLossInputs in = OutdoorPipe();
  in.pipeDiameter = -1.0;  // no pipe: the method refuses
  const Design design = DesignFor(in);
  ASSERT_TRUE(design.outcome.Refused());
  EXPECT_EQ(design.order.status, OrderStatus::NothingToOrder);
  EXPECT_STREQ(design.order.message, messages::DesignRefusedNothingToOrder);
  EXPECT_EQ(design.check.status, CheckStatus::NotChecked);
  EXPECT_STREQ(design.check.reason, messages::DesignRefused);
}

TEST(Design, RefusedProductSettingsLeaveTheDesignUncheckedWithTheirReason) {
  ProductSettings product;
  product.compaction = 0.9;
  const Design design = DesignFor(OutdoorPipe(), product);
  ASSERT_FALSE(design.outcome.Refused());
  EXPECT_EQ(design.order.status, OrderStatus::Refused);
  EXPECT_EQ(design.check.status, CheckStatus::NotChecked);
  EXPECT_STREQ(design.check.reason, messages::CompactionBelowOne);
}

}  // namespace
