// Mode 5 under SP 61.13330.2012: the supply and return pipes sized together to the code's norm for
// the pair in a non-walk-through channel, on the shipped tables.
#include <gtest/gtest.h>

#include <string_view>

#include "engine/calculate.h"
#include "engine/design.h"
#include "engine/refusals.h"
#include "engine/sp61_norms.h"

namespace {

const Sp61Norms& ShippedNorms() {
  static const Sp61Norms norms = LoadSp61Norms(LAVIOR_NORMS_DIR, "");
  return norms;
}

// Two pipes in a channel 1,2 m wide and 0,6 m high, its axis 1,5 m deep in ground of λ 1,74 at 5 °C.
ChannelInputs Channel(double pipeDiameter, double supplyTemp, Service service) {
  ChannelInputs in;
  in.groundTemp = 5.0;
  in.groundLambda = 1.74;
  in.channelDepth = 1.5;
  in.channelHeight = 0.6;
  in.channelWidth = 1.2;
  in.pipeDiameter = pipeDiameter;
  in.supplyTemp = supplyTemp;
  in.returnTemp = 50.0;
  in.service = service;
  in.norms = {.base = NormBase::Sp61, .sp61Tables = &ShippedNorms()};
  return in;
}

struct ChannelCase {
  const char* name;
  ChannelInputs inputs;
  double pairNorm;       // q_n, W/m, from the table
  double supportFactor;  // K
  double regionFactor;   // K_reg
  double channelAir;     // t_k, °C, ±0,001
  double thicknessMm;    // ±0,005 mm
  double supplyLoss;     // q1, W/m, ±0,005
  double returnLoss;     // q2, W/m, ±0,005
};

ChannelInputs WithChannelRegion(ChannelInputs in, double regionFactor) {
  in.norms.channelRegionFactor = regionFactor;
  return in;
}

// Worked by hand with the method of the norms' notes: the channel's inner surface R_k =
// (w + h)/(2π·α_k·w·h) = 1,8/(2π·11·0,72) = 0,036172 and the ground R_gr = (ln(3,5·1,5/0,6) +
// 0,25·ln(0,5))/((0,5·2 + 5,7)·1,74) = 0,171193 m·K/W; the channel air t_k = 5 + q_n·K_reg·
// (R_k + R_gr); the common outer diameter D with (t1 − t_k)/(ln(D/d)/(2πλ1) + 1/(π·11·D)) +
// (t2 − t_k)/(ln(D/d)/(2πλ2) + 1/(π·11·D)) = q_n·K_reg/K, λ of each layer at its mean temperature
// (the mats' law), D and λ iterated until the surface temperatures settle; δ = (D − d)/2.
const ChannelCase kCases[] = {
    // 108 mm (DN 100) at 90/50 °C, up to 5000 h: the cell 46,5 W/m; K = 1,2 below DN 150;
    // t_k = 5 + 46,5·0,207365 = 14,642 °C; the pipes lose 46,5/1,2 = 38,750 W/m together.
    {"Dn100At90UpTo5000", Channel(0.108, 90, Service::UpTo5000Hours), 46.5, 1.2, 1.0, 14.642, 50.823, 27.274,
     11.476},
    // The 65 °C column: 39,5 W/m; t_k = 13,191 °C.
    {"Dn100At65UpTo5000", Channel(0.108, 65, Service::UpTo5000Hours), 39.5, 1.2, 1.0, 13.191, 43.103, 19.582,
     13.335},
    // The 110 °C column: 53,5 W/m; t_k = 16,094 °C.
    {"Dn100At110UpTo5000", Channel(0.108, 110, Service::UpTo5000Hours), 53.5, 1.2, 1.0, 16.094, 54.776,
     34.083, 10.501},
    // 219 mm (DN 200) at 90 °C: 70,9 W/m, K = 1,15 from DN 150; t_k = 19,702 °C.
    {"Dn200At90UpTo5000", Channel(0.219, 90, Service::UpTo5000Hours), 70.9, 1.15, 1.0, 19.702, 50.939, 44.446,
     17.206},
    // Between rows and columns: 200 mm between 159 (59,3 / 66,3 at 90 / 110 °C) and 219 mm
    // (70,9 / 81,4); at 100 °C 62,8 and 76,15, at 200 mm 62,8 + 13,35·41/60 = 71,9225 W/m; K = 1,15.
    {"BetweenRowsAndColumns", Channel(0.2, 100, Service::UpTo5000Hours), 71.9225, 1.15, 1.0, 19.914, 52.607,
     47.056, 15.485},
    // More than 5000 h: 39,5 W/m for DN 100 at 90 °C; t_k = 13,191 °C.
    {"Dn100At90Over5000", Channel(0.108, 90, Service::Over5000Hours), 39.5, 1.2, 1.0, 13.191, 67.092, 23.026,
     9.890},
    // The same with the channel's regional coefficient 0,95 (Urals and Siberia): the pair may lose
    // 39,5·0,95 = 37,525 W/m; t_k = 5 + 37,525·0,207365 = 12,781 °C.
    {"RegionalCoefficient", WithChannelRegion(Channel(0.108, 90, Service::Over5000Hours), 0.95), 39.5, 1.2,
     0.95, 12.781, 73.331, 21.838, 9.433},
};

class Sp61Channel : public testing::TestWithParam<ChannelCase> {};

TEST_P(Sp61Channel, HandCalculation) {
  const ChannelCase& c = GetParam();
  const CalcOutcome outcome = Calculate(c.inputs);
  ASSERT_FALSE(outcome.Refused());
  ASSERT_TRUE(outcome.normFlux && outcome.supportFactor && outcome.regionFactor);
  EXPECT_DOUBLE_EQ(*outcome.normFlux, c.pairNorm);
  EXPECT_EQ(*outcome.supportFactor, c.supportFactor);
  EXPECT_EQ(*outcome.regionFactor, c.regionFactor);
  EXPECT_NEAR(outcome.thickness * 1000.0, c.thicknessMm, 0.005);
  EXPECT_NEAR(*outcome.supplyLoss, c.supplyLoss, 0.005);
  EXPECT_NEAR(*outcome.returnLoss, c.returnLoss, 0.005);
  // The pair with K loses what the norm allows.
  EXPECT_NEAR(c.supportFactor * (*outcome.supplyLoss + *outcome.returnLoss), c.pairNorm * c.regionFactor,
              1e-6);
  bool channelAirRecorded = false;
  for (const Quantity& value : outcome.record.values) {
    if (std::string_view(value.name.key) == "channel_air_temp") {
      EXPECT_NEAR(value.value, c.channelAir, 0.001);
      channelAirRecorded = true;
    }
  }
  EXPECT_TRUE(channelAirRecorded);
  EXPECT_TRUE(outcome.record.settled);

  // The order covers both pipes and its check holds the pair, with K, to the norm × K_reg.
  const Design design = DesignFor(c.inputs, {}, 100.0);
  EXPECT_EQ(design.order.pipes, 2);
  EXPECT_EQ(design.check.status, CheckStatus::Holds);
  EXPECT_NEAR(design.check.limit, c.pairNorm * c.regionFactor, 1e-9);
  EXPECT_LE(*design.check.heatFlux, design.check.limit);
}

INSTANTIATE_TEST_SUITE_P(Pairs, Sp61Channel, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<ChannelCase>& info) { return info.param.name; });

// The record names the code, the channel's table and its file, and where each coefficient comes from.
TEST(Sp61ChannelRecord, NamesTheTableAndTheCoefficients) {
  const CalcOutcome outcome = Calculate(Channel(0.108, 90, Service::Over5000Hours));
  const NormBaseRecord& base = outcome.record.normBase;
  EXPECT_STREQ(base.document, "СП 61.13330.2012");
  EXPECT_STREQ(base.fileName, "sp61_channel_gt5000.csv");
  EXPECT_STREQ(base.codeTable, "нормы для подземной прокладки в непроходном канале, более 5000 ч");
  EXPECT_FALSE(base.userTable);
  ASSERT_EQ(base.coefficients.count, 3);
  EXPECT_STREQ(base.coefficients.items[0].sourceKey, "sp61_b1_channel_movable_supports_below_dn150");
  EXPECT_STREQ(base.coefficients.items[2].sourceKey, "region_european_russia");
  // The user's K replaces the code's.
  ChannelInputs own = Channel(0.108, 90, Service::Over5000Hours);
  own.norms.supportFactor = 1.0;
  own.norms.channelRegionFactor = 0.92;
  const CalcOutcome user = Calculate(own);
  EXPECT_EQ(*user.supportFactor, 1.0);
  EXPECT_EQ(*user.regionFactor, 0.92);
  EXPECT_STREQ(user.record.normBase.coefficients.items[0].sourceKey, "user");
  EXPECT_STREQ(user.record.normBase.coefficients.items[2].sourceKey, "user");
}

// What the channel's tables do not cover is refused with its reason; without the tables nothing is
// made up.
TEST(Sp61ChannelRefused, OutsideTheTablesOrWithoutThem) {
  struct RefusedCase {
    const char* name;
    ChannelInputs inputs;
    const char* message;
  };
  ChannelInputs noTables = Channel(0.108, 90, Service::UpTo5000Hours);
  noTables.norms.sp61Tables = nullptr;
  const RefusedCase refusals[] = {
      {"supply above 110 °C", Channel(0.108, 130, Service::UpTo5000Hours),
       RefusalText(Refusal::Sp61ChannelTemperatureRange)},
      {"supply below 65 °C", Channel(0.108, 60, Service::UpTo5000Hours),
       RefusalText(Refusal::Sp61ChannelTemperatureRange)},
      {"pipe above 1420 mm", Channel(1.6, 90, Service::UpTo5000Hours),
       RefusalText(Refusal::Sp61ChannelDiameterRange)},
      {"pipe below 32 mm", Channel(0.025, 90, Service::UpTo5000Hours),
       RefusalText(Refusal::Sp61ChannelDiameterRange)},
      {"no tables", noTables, RefusalText(Refusal::Sp61ChannelTableMissing)},
  };
  for (const RefusedCase& refusal : refusals) {
    SCOPED_TRACE(refusal.name);
    const CalcOutcome outcome = Calculate(refusal.inputs);
    EXPECT_TRUE(outcome.Refused());
    EXPECT_STREQ(outcome.refusal, refusal.message);
  }
}

}  // namespace
