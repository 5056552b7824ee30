// The check at the installed thickness: the layer ordered (as fitted) against the conditions a
// mode was calculated for.
#include <gtest/gtest.h>

#include <cmath>
#include <type_traits>
#include <variant>

#include "engine/calculate.h"
#include "engine/installed_check.h"
#include "engine/product_order.h"
#include "engine/refusals.h"
#include "engine/sp61_norms.h"

namespace {

constexpr double kNotChecked = NAN;  // the row has no such value

const Sp61Norms& ShippedNorms() {
  static const Sp61Norms norms = LoadSp61Norms(LAVIOR_NORMS_DIR, "");
  return norms;
}

// The design of the inputs, then its check with the given layer.
InstalledCheck DesignAndCheck(CalcInputs inputs, double installedThickness) {
  if (auto* normLoss = std::get_if<NormLossInputs>(&inputs);
      normLoss && normLoss->norms.base == NormBase::Sp61) {
    normLoss->norms.sp61Tables = &ShippedNorms();
  }
  const CalcOutcome design = Calculate(inputs);
  return std::visit(
      [&](const auto& in) -> InstalledCheck {
        if constexpr (std::is_same_v<std::decay_t<decltype(in)>, ChannelInputs>) {
          ADD_FAILURE() << "the channel has no check";
          return {};
        } else {
          return CheckInstalled(in, design, installedThickness);
        }
      },
      inputs);
}

struct CheckCase {
  const char* name;
  CalcInputs inputs;
  double installedMm;
  CheckStatus status;
  double heatFlux;     // W/m or W/m², ±0,01
  double surfaceTemp;  // °C, ±0,01
  double limit;
  double hoursToFreezingPoint;  // ±0,005 h
  double hoursToAllowedIce;
};

const NormLossInputs kPipe108At350{
    .airTemp = 20, .pipeDiameter = 0.108, .coolantTemp = 350, .surface = Surface::Pipe};
const NormLossInputs kPipe108At350Sp61{.airTemp = 20,
                                       .pipeDiameter = 0.108,
                                       .coolantTemp = 350,
                                       .surface = Surface::Pipe,
                                       .norms = {.base = NormBase::Sp61}};
const NormLossInputs kFlatAt100Sp61{.airTemp = 20, .coolantTemp = 100, .norms = {.base = NormBase::Sp61}};
const CondensationInputs kCold108{
    .airTemp = 20, .pipeDiameter = 0.108, .mediumTemp = 5, .humidity = 60, .surface = Surface::Pipe};
const SurfaceTempInputs kSurface45{
    .airTemp = 20, .pipeDiameter = 0.108, .coolantTemp = 350, .surfaceTemp = 45, .surface = Surface::Pipe};
const FreezingInputs kStanding20h{
    .airTemp = -20, .pipeDiameter = 0.108, .wallThicknessMm = 5, .waterTemp = 20, .stopHours = 20};

// Hand calculations. Pipe: D = d + 2δ_i, R_сл = ln(D/d)/(2πλ), R_п = 1/(παD); flat: R_сл = δ_i/λ,
// R_п = 1/α. q = K·(t_in − t_a)/(R_сл + R_п), t_п = t_a + (t_in − t_a)·R_п/(R_сл + R_п), with λ of
// the layer's mean temperature once the surface temperature has settled fully (λ law of mode 1; it
// is 0,0342 up to 25 °C; the figures below iterate it to 1e-12 °C); mode 2 with its own λ = 0,04.
// The layers installed are those the order gives (δ·1,2 up to the stock, / 1,2).
const CheckCase kCases[] = {
    // Built-in norms, 108 mm outdoors at 350 °C: δ = 93,7 → 112,4 → 120 → δ_i = 100 mm; D = 0,308,
    // λ = 0,071992: R_сл = ln(2,8519)/(2π·0,071992) = 2,3169, R_п = 1/(π·29·0,308) = 0,03564;
    // q = 330/2,3525 = 140,28 ≤ 146; t_п = 20 + 140,28·0,03564 = 25,00 °C.
    {"NormLossHolds", kPipe108At350, 100.0, CheckStatus::Holds, 140.282, 24.999, 146.0, kNotChecked,
     kNotChecked},
    // The same with an 80 mm layer: D = 0,268, λ = 0,072214: R_сл = 2,0030, R_п = 0,04096;
    // q = 330/2,0440 = 161,45 > 146.
    {"NormLossFails", kPipe108At350, 80.0, CheckStatus::Fails, 161.447, 26.612, 146.0, kNotChecked,
     kNotChecked},
    // SP 61, the same pipe with 2 × 90 mm → δ_i = 150 mm; D = 0,408, λ = 0,071762:
    // R_сл = ln(3,7778)/(2π·0,071762) = 2,9478, R_п = 1/(π·26·0,408) = 0,03001;
    // q = 1,2·330/2,9778 = 132,99 ≤ 139·1; t_п = 20 + 110,82·0,03001 = 23,33 °C.
    {"Sp61PipeHolds", kPipe108At350Sp61, 150.0, CheckStatus::Holds, 132.985, 23.325, 139.0, kNotChecked,
     kNotChecked},
    // With 120 mm: D = 0,348, λ = 0,071913: R_сл = 2,5896, R_п = 0,03518; q = 1,2·330/2,6248 = 150,87 > 139.
    {"Sp61PipeFails", kPipe108At350Sp61, 120.0, CheckStatus::Fails, 150.873, 24.423, 139.0, kNotChecked,
     kNotChecked},
    // SP 61, flat surface outdoors at 100 °C: δ = 60,4 → 72,4 → 80 → δ_i = 66,667 mm; λ = 0,041554:
    // R_сл = 0,066667/0,041554 = 1,6043, R_п = 1/35; q = 80/1,6329 = 48,99 ≤ 54; t_п = 21,40 °C.
    {"Sp61FlatHolds", kFlatAt100Sp61, 66.6667, CheckStatus::Holds, 48.992, 21.400, 54.0, kNotChecked,
     kNotChecked},
    // With 50 mm: λ = 0,041601, R_сл = 1,2019; q = 80/1,2305 = 65,02 > 54.
    {"Sp61FlatFails", kFlatAt100Sp61, 50.0, CheckStatus::Fails, 65.017, 21.858, 54.0, kNotChecked,
     kNotChecked},
    // Mode 2, 108 mm at 5 °C in air of 20 °C, 60 %: dew point 12,006 °C (17,54·0,6 = 10,524 mm Hg
    // between 10,52 at 12 °C and 11,23 at 13 °C); δ = 4,8 → 5,8 → 40 → δ_i = 33,333 mm; D = 0,17467,
    // mode 2's own λ = 0,04 and α = 7: R_сл = ln(1,6173)/(2π·0,04) = 1,9129, R_п = 1/(π·7·0,17467) =
    // 0,26034; q = −15/2,1732 = −6,902 W/m (heat flows in); t_п = 20 − 6,902·0,26034 = 18,20 °C ≥ 12,006.
    {"CondensationHolds", kCold108, 33.3333, CheckStatus::Holds, -6.902, 18.203, 12.0056, kNotChecked,
     kNotChecked},
    // With 1 mm: D = 0,110, R_сл = 0,0730, R_п = 0,41339; q = −15/0,4864 = −30,84; t_п = 7,25 °C < 12,006.
    {"CondensationFails", kCold108, 1.0, CheckStatus::Fails, -30.839, 7.252, 12.0056, kNotChecked,
     kNotChecked},
    // Mode 3, 108 mm at 350 °C, surface 45 °C prescribed, α = 11: δ = 58,7 → 70,4 → 80 → δ_i = 66,667 mm;
    // D = 0,24133, λ = 0,074257: R_сл = ln(2,2346)/(2π·0,074257) = 1,7234, R_п = 1/(π·11·0,24133) =
    // 0,11991; q = 330/1,8433 = 179,03; t_п = 20 + 179,03·0,11991 = 41,47 °C ≤ 45.
    {"SurfaceTempHolds", kSurface45, 66.6667, CheckStatus::Holds, 179.034, 41.467, 45.0, kNotChecked,
     kNotChecked},
    // With 40 mm: D = 0,188, λ = 0,076658: R_сл = 1,1508, R_п = 0,15392; q = 252,92; t_п = 58,93 °C > 45.
    {"SurfaceTempFails", kSurface45, 40.0, CheckStatus::Fails, 252.919, 58.930, 45.0, kNotChecked,
     kNotChecked},
    // Mode 4, 108 × 5 mm, water 20 °C, air −20 °C, 20 h: d_in = 0,098; C_охл = 20·2·(0,0075429·1000·
    // 1,16306 + 0,0016180·7850·0,135)/40 = 6,99165, C_зам = 0,25·0,0075429·1000·92,778/20 = 8,74774
    // W·h/(m·K). δ = 22,6 → 27,1 → 40 → δ_i = 33,333 mm: D = 0,17467, λ = 0,04, α = 29:
    // R = ln(1,6173)/(2π·0,04) + 1/(π·29·0,17467) = 1,91284 + 0,06284 = 1,97568; the water reaches 0 °C
    // after 1,97568·6,99165 = 13,81 h, the allowed ice after 1,97568·15,73939 = 31,10 h ≥ 1,15·20 = 23 h.
    {"FreezingHolds", kStanding20h, 33.3333, CheckStatus::Holds, kNotChecked, kNotChecked, 23.0, 13.813,
     31.096},
    // With 10 mm: D = 0,128, R = 0,76176: 5,33 h and 11,99 h < 23 h.
    {"FreezingFails", kStanding20h, 10.0, CheckStatus::Fails, kNotChecked, kNotChecked, 23.0, 5.326, 11.990},
};

void ExpectNearOrAbsent(const std::optional<double>& value, double expected, double tolerance,
                        const char* what) {
  if (std::isnan(expected)) {
    EXPECT_FALSE(value.has_value()) << what;
  } else {
    ASSERT_TRUE(value.has_value()) << what;
    EXPECT_NEAR(*value, expected, tolerance) << what;
  }
}

class Check : public testing::TestWithParam<CheckCase> {};

TEST_P(Check, HandCalculation) {
  const CheckCase& c = GetParam();
  const InstalledCheck check = DesignAndCheck(c.inputs, c.installedMm / 1000.0);
  EXPECT_EQ(check.status, c.status);
  EXPECT_EQ(check.reason, nullptr);
  EXPECT_EQ(check.installedThickness, c.installedMm / 1000.0);
  EXPECT_NEAR(check.limit, c.limit, 1e-4);
  ExpectNearOrAbsent(check.heatFlux, c.heatFlux, 0.01, "heat flux");
  ExpectNearOrAbsent(check.surfaceTemp, c.surfaceTemp, 0.01, "surface temperature");
  ExpectNearOrAbsent(check.hoursToFreezingPoint, c.hoursToFreezingPoint, 0.005, "hours to 0 °C");
  ExpectNearOrAbsent(check.hoursToAllowedIce, c.hoursToAllowedIce, 0.005, "hours to the allowed ice");
  if (check.heatFlux) {
    EXPECT_TRUE(check.settled);
  }
  if (check.heatFlux && ModeOf(c.inputs) != 2) {
    ASSERT_GT(check.passes.count, 0);
    // The last pass's λ is the one reported, and its estimate has settled far below what is printed.
    const auto& last = check.passes.items[static_cast<std::size_t>(check.passes.count - 1)];
    EXPECT_EQ(last[0], *check.lambda);
    EXPECT_LE(std::fabs(last[2] - last[1]), 1e-9);
  }
}

INSTANTIATE_TEST_SUITE_P(Modes, Check, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<CheckCase>& info) { return info.param.name; });

// Mode 4's own thickness gives exactly the time it was sized for: R(δ)·(C_охл + C_зам) = 1,15·τ.
TEST(CheckAtTheDesign, FreezingDesignLastsItsTimeWithTheMargin) {
  const CalcOutcome design = Calculate(kStanding20h);
  const InstalledCheck check = CheckInstalled(kStanding20h, design, design.thickness);
  EXPECT_NEAR(*check.hoursToAllowedIce, 23.0, 0.01);
}

// Through the order: the layer ordered for each design, as fitted, holds.
TEST(CheckAtTheDesign, TheOrderedLayerHoldsInEveryMode) {
  for (const CalcInputs& inputs :
       {CalcInputs(kPipe108At350), CalcInputs(kPipe108At350Sp61), CalcInputs(kFlatAt100Sp61),
        CalcInputs(kCold108), CalcInputs(kSurface45), CalcInputs(kStanding20h)}) {
    SCOPED_TRACE(ModeOf(inputs));
    CalcInputs design = inputs;
    if (auto* normLoss = std::get_if<NormLossInputs>(&design)) normLoss->norms.sp61Tables = &ShippedNorms();
    const CalcOutcome outcome = Calculate(design);
    // The only flat surface among these inputs is the one without a diameter.
    const bool pipe = std::visit([](const auto& in) { return in.pipeDiameter > 0.0; }, design);
    const double diameter = std::visit([](const auto& in) { return in.pipeDiameter; }, design);
    const ProductOrder order =
        OrderProduct(outcome.thickness, pipe ? Surface::Pipe : Surface::Flat, diameter, 1.0);
    ASSERT_TRUE(order.Ordered());
    EXPECT_TRUE(DesignAndCheck(inputs, order.InstalledThickness()).Holds());
  }
}

TEST(CheckNotMade, RefusedDesignOrNoLength) {
  const NormLossInputs noLoss{.airTemp = 20, .coolantTemp = 20};
  const InstalledCheck refused = CheckInstalled(noLoss, Calculate(noLoss), 0.05);
  EXPECT_EQ(refused.status, CheckStatus::NotChecked);
  EXPECT_STREQ(refused.reason, RefusalText(Refusal::DesignRefused));
  EXPECT_FALSE(refused.heatFlux);

  const CalcOutcome design = Calculate(kSurface45);
  for (double thickness : {-0.01, std::nan("")}) {
    const InstalledCheck negative = CheckInstalled(kSurface45, design, thickness);
    EXPECT_EQ(negative.status, CheckStatus::NotChecked);
    EXPECT_STREQ(negative.reason, RefusalText(Refusal::InstalledNotALength));
  }
}

}  // namespace
