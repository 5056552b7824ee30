#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "engine/calc_engine.h"
#include "engine/heat_transfer.h"
#include "engine/messages.h"
#include "engine/tables.h"
#include "recording_display.h"

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// ---------------------------------------------------------------------------------------------
// Table lookup

TEST(Interpolate, KeysOnTableKeysGiveTheStoredCell) {
  EXPECT_NEAR(Interpolate(NormOutdoorShort, 0.108, 350).value, 146.0, 1e-9);
  EXPECT_NEAR(Interpolate(NormIndoorLong, 0.108, 350).value, 125.0, 1e-9);
  EXPECT_NEAR(Interpolate(ChannelNormUpTo5000, 0.108, 65).value, 28.0, 1e-9);
  EXPECT_NEAR(Interpolate(ChannelNormOver5000, 1.42, 110).value, 224.0, 1e-9);
  EXPECT_TRUE(Interpolate(ChannelNormOver5000, 1.42, 110).Found());
}

TEST(Interpolate, FirstColumnKeyGivesFirstColumnAndJustBelowFails) {
  const TableLookup first = Interpolate(NormOutdoorShort, 0.108, 20);
  EXPECT_TRUE(first.Found());
  EXPECT_NEAR(first.value, 11.0, 1e-9);
  const TableLookup below = Interpolate(NormOutdoorShort, 0.108, 20 - 1e-6);
  EXPECT_FALSE(below.Found());
  EXPECT_EQ(below.value, 0.0);
  EXPECT_STREQ(below.failure, "Температура теплоносителя\nдолжна быть от 20C до 600C");
}

TEST(Interpolate, RangeMessagesNameTheTableLimits) {
  struct Case {
    const char* name;
    const KeyedTable* table;
    double rowKey, columnKey;
    const char* message;
  };
  // clang-format off
  const Case cases[] = {
      {"diameter below norm rows", &NormOutdoorShort, 0.0, 350, "Диаметр трубы должен быть от 0.018м до 1.420м"},
      {"diameter above norm rows", &NormIndoorShort, 1.43, 350, "Диаметр трубы должен быть от 0.018м до 1.420м"},
      {"both keys out: column first", &NormOutdoorShort, 0.0, 10, "Температура теплоносителя\nдолжна быть от 20C до 600C"},
      {"coolant above 600", &NormOutdoorLong, 0.108, 600.5, "Температура теплоносителя\nдолжна быть от 20C до 600C"},
      {"channel diameter", &ChannelNormUpTo5000, 0.02, 65, "Диаметр трубы должен быть от 0.032м до 1.420м"},
      {"channel temperature", &ChannelNormOver5000, 0.108, 50, "Температура теплоносителя\nдолжна быть от 65C до 110C"},
      {"vapour table speaks of coolant", &VapourPressureTable, 1, 52, "Температура теплоносителя\nдолжна быть от -40C до 51C"},
      {"dew table limits 0 and 97", &DewPointTable, 1, 0.05, "Температура теплоносителя\nдолжна быть от 0C до 97C"},
      {"NaN column key is out of range", &NormOutdoorShort, 0.108, kNaN, "Температура теплоносителя\nдолжна быть от 20C до 600C"},
      {"NaN row key is out of range", &NormOutdoorShort, kNaN, 350, "Диаметр трубы должен быть от 0.018м до 1.420м"},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const TableLookup lookup = Interpolate(*c.table, c.rowKey, c.columnKey);
    EXPECT_EQ(lookup.value, 0.0);
    ASSERT_FALSE(lookup.Found());
    EXPECT_STREQ(lookup.failure, c.message);
  }
}

TEST(Interpolate, BilinearBetweenRowsAndColumns) {
  // Between the 1.02 row and the flat-surface row 1.42, at 350 °C: 586 .. 135 (NormOutdoorShort).
  EXPECT_NEAR(Interpolate(NormOutdoorShort, 1.22, 350).value, (586.0 + 135.0) / 2, 1e-9);
  // Halfway in both directions: mean of four cells 146, 171, 164, 191 (0.108/0.133 at 350/400).
  const TableLookup middle = Interpolate(NormOutdoorShort, 0.1205, 375);
  EXPECT_NEAR(middle.value, (146.0 + 171.0 + 164.0 + 191.0) / 4, 1e-9);
  EXPECT_EQ(NormOutdoorShort.At(middle.row, 0), 0.133);
  EXPECT_EQ(NormOutdoorShort.At(0, middle.column), 400.0);
  // One-dimensional: halfway between 20 and 21 °C is the mean of the two pressures.
  EXPECT_NEAR(Interpolate(VapourPressureTable, 1, 20.5).value, (17.54 + 18.65) / 2, 1e-12);
  EXPECT_NEAR(Interpolate(DewPointTable, 1, 10.524).value, 12.0 + (10.524 - 10.52) / (11.23 - 10.52), 1e-12);
}

TEST(Tables, DimensionsAndKeysAsStored) {
  for (const KeyedTable* t : {&NormOutdoorLong, &NormOutdoorShort, &NormIndoorLong, &NormIndoorShort}) {
    SCOPED_TRACE(t->name);
    EXPECT_EQ(t->rows, 24);
    EXPECT_EQ(t->columns, 14);
    EXPECT_EQ(t->cells.size(), 24u * 14u);
    EXPECT_EQ(t->At(0, 0), 0.0);
    EXPECT_EQ(t->At(1, 0), 0.018);
    EXPECT_EQ(t->At(22, 0), 1.02);
    EXPECT_EQ(t->At(23, 0), 1.42);
    EXPECT_EQ(t->At(0, 13), 600.0);
  }
  for (const KeyedTable* t : {&ChannelNormOver5000, &ChannelNormUpTo5000}) {
    EXPECT_EQ(t->cells.size(), 24u * 4u);
    EXPECT_EQ(t->At(1, 0), 0.032);
    EXPECT_EQ(t->At(22, 0), 1.22);
    EXPECT_EQ(t->At(23, 0), 1.42);
  }
  EXPECT_EQ(VapourPressureTable.cells.size(), 2u * 93u);
  EXPECT_EQ(VapourPressureTable.At(0, 1), -40.0);
  EXPECT_EQ(VapourPressureTable.At(1, 1), 0.093);
  EXPECT_EQ(VapourPressureTable.At(1, 92), 97.01);
  for (int j = 1; j < 93; ++j) {
    EXPECT_EQ(DewPointTable.At(0, j), VapourPressureTable.At(1, j));
    EXPECT_EQ(DewPointTable.At(1, j), VapourPressureTable.At(0, j));
  }
}

// ---------------------------------------------------------------------------------------------
// Conductivity law and outer-diameter solver

TEST(InsulationLambda, ThreePiecesOfTheLaw) {
  EXPECT_DOUBLE_EQ(InsulationLambda(-50), 0.0342);
  EXPECT_DOUBLE_EQ(InsulationLambda(25), 0.0342);
  EXPECT_NEAR(InsulationLambda(25.0001), 0.0342, 1e-7);
  EXPECT_DOUBLE_EQ(InsulationLambda(100), 0.04965);
  EXPECT_DOUBLE_EQ(InsulationLambda(125), 0.000206 * 125 + 0.02905);
  EXPECT_NEAR(InsulationLambda(125.000001), 0.054805, 1e-9);
  EXPECT_DOUBLE_EQ(InsulationLambda(200), 0.07543);
}

TEST(SolveOuterDiameter, FixedPointOfTheHeatBalance) {
  EXPECT_NEAR(SolveOuterDiameter(0.108, std::log(0.3), 0.0), 0.3, 1e-5);
  // A proper pair (a, b): the result satisfies ln D + b/D = a.
  const double b = 2 * 0.05 / 29.0;
  const double a = std::log(0.108) + 1.0;
  const double d = SolveOuterDiameter(0.108, a, b);
  EXPECT_NEAR(std::log(d) + b / d, a, 1e-4);
  // A bare diameter of 0 starts at the loop's own 0 and stops at once.
  EXPECT_EQ(SolveOuterDiameter(0.0, std::log(0.0), 1.0), 0.0);
  // Far from the fixed point it still stops (after 30 evaluations) with a finite estimate.
  EXPECT_TRUE(std::isfinite(SolveOuterDiameter(1000.0, 0.0, 0.0)));
}

// ---------------------------------------------------------------------------------------------
// Engine state and the calculate sequence

class EngineTest : public ::testing::Test {
 protected:
  RecordingDisplay display;
  CalcEngine engine{display};
};

TEST_F(EngineTest, StartsEmptyWithModeTwoIndoors) {
  EXPECT_EQ(engine.CurMode, 0);
  for (const auto& set : engine.ParamSet) {
    for (double value : set) EXPECT_EQ(value, 0.0);
  }
  EXPECT_EQ(engine.Indoor, (ModeFlags{0, 0, 1, 0, 0, 0}));
  EXPECT_EQ(engine.IsPipe, ModeFlags{});
  EXPECT_EQ(engine.MetalCover, ModeFlags{});
  EXPECT_EQ(engine.LongService, ModeFlags{});
  EXPECT_EQ(engine.Computed, ModeFlags{});
  EXPECT_EQ(CalcEngine::Pi, 3.14159265359);
  EXPECT_EQ(CalcEngine::TwoPi, 6.28318530718);
}

TEST_F(EngineTest, ModeZeroRunsNothing) {
  engine.RunCalculation();
  EXPECT_TRUE(display.calls.empty());
  EXPECT_EQ(engine.Computed, ModeFlags{});
}

TEST_F(EngineTest, FailedCalculationStillCountsAsComputedAndTouchesOnlyItsMode) {
  engine.CurMode = 3;
  engine.S(1) = 20;
  engine.S(7) = 20;
  engine.RunCalculation();
  EXPECT_EQ(engine.Computed, (ModeFlags{0, 0, 0, 1, 0, 0}));
  for (int mode : {0, 1, 2, 4, 5}) {
    for (double value : engine.ParamSet[static_cast<std::size_t>(mode)]) EXPECT_EQ(value, 0.0);
  }
}

// ---------------------------------------------------------------------------------------------
// Worked cases of the five modes

struct Flags {
  int pipe = 0, indoor = 0, metal = 0, longService = 0;
};

struct ModeCase {
  const char* name;
  int mode;
  Flags flags;
  std::vector<std::pair<int, double>> inputs;
  std::vector<std::string> calls;             // display calls in order
  std::vector<std::pair<int, double>> slots;  // slot values afterwards, compared to tolerance
  double tolerance = 1e-9;
};

std::string Box(const char* text) {
  return std::string("box:") + text;
}

void PrintTo(const ModeCase& c, std::ostream* os) {
  *os << c.name;
}

class ModeCases : public ::testing::TestWithParam<ModeCase> {};

TEST_P(ModeCases, ResultMessagesAndSlots) {
  const ModeCase& c = GetParam();
  RecordingDisplay display;
  CalcEngine engine(display);
  engine.CurMode = c.mode;
  engine.IsPipe[c.mode] = c.flags.pipe;
  if (c.mode != 2) engine.Indoor[c.mode] = c.flags.indoor;
  engine.MetalCover[c.mode] = c.flags.metal;
  engine.LongService[c.mode] = c.flags.longService;
  for (const auto& [slot, value] : c.inputs) engine.S(slot) = value;
  engine.RunCalculation();
  EXPECT_EQ(display.calls, c.calls);
  for (const auto& [slot, value] : c.slots) {
    SCOPED_TRACE("slot " + std::to_string(slot));
    EXPECT_NEAR(engine.S(slot), value, c.tolerance);
  }
}

using namespace messages;

// Inputs of the usual modes: air, pipe diameter (m), coolant/medium.
std::vector<std::pair<int, double>> Air(double air, double d, double coolant) {
  return {{1, air}, {3, d}, {4, coolant}};
}

std::vector<std::pair<int, double>> With(std::vector<std::pair<int, double>> base,
                                         std::vector<std::pair<int, double>> more) {
  base.insert(base.end(), more.begin(), more.end());
  return base;
}

// Results quoted in the worked examples of the calculation methods.
// clang-format off
const ModeCase kNormLossCases[] = {
    {"m1_air_equals_coolant", 1, {}, Air(20, 0.108, 20), {"mm:0.0", Box(NoHeatLoss)}, {{5, 0.0}, {2, 0.0}}},
    {"m1_pipe_108_outdoors_short", 1, {1, 0, 0, 0}, Air(20, 0.108, 350), {"mm:93.7"},
     {{2, 29.0}, {6, 146.0}, {5, 0.09369}, {3, 0.108}}, 5e-6},
    {"m1_pipe_108_outdoors_metal_same_alpha", 1, {1, 0, 1, 0}, Air(20, 0.108, 350), {"mm:93.7"}, {{2, 29.0}}},
    {"m1_flat_outdoors_short", 1, {0, 0, 0, 0}, Air(20, 0.108, 350), {"mm:173.3"},
     {{3, 1.42}, {6, 135.0}, {5, 0.17334}}, 5e-6},
    {"m1_pipe_indoor_metal_long", 1, {1, 1, 1, 1}, Air(20, 0.108, 350), {"mm:117.3"},
     {{2, 6.0}, {6, 125.0}, {5, 0.11735}}, 5e-6},
    {"m1_coolant_below_table", 1, {1, 0, 0, 0}, Air(5, 0.108, 10),
     {Box("Температура теплоносителя\nдолжна быть от 20C до 600C"), "mm:0.0"}, {{6, 0.0}, {5, 0.0}}},
    {"m1_flat_nearly_equal_gives_negative", 1, {0, 0, 0, 0}, Air(19.5, 0.108, 20), {"mm:-0.4"},
     {{6, 21.0}, {5, -0.000365}}, 1e-6},
    // Upper keys are inside the table; the thickness satisfies the heat balance (NormLossBalance).
    {"m1_upper_keys_accepted", 1, {1, 0, 0, 0}, Air(20, 1.02, 600), {"mm:237.8"}, {{6, 1003.0}}, 1e-9},
    {"m1_coolant_600_5_rejected", 1, {1, 0, 0, 0}, Air(20, 1.02, 600.5),
     {Box("Температура теплоносителя\nдолжна быть от 20C до 600C"), "mm:0.0"}, {}},
    {"m1_blank_diameter_rejected", 1, {1, 0, 0, 0}, Air(20, 0.0, 350),
     {Box("Диаметр трубы должен быть от 0.018м до 1.420м"), "mm:0.0"}, {{2, 29.0}}},
    {"m1_both_keys_out_coolant_first", 1, {1, 0, 0, 0}, Air(5, 0.0, 10),
     {Box("Температура теплоносителя\nдолжна быть от 20C до 600C"), "mm:0.0"}, {}},
};
INSTANTIATE_TEST_SUITE_P(NormLoss, ModeCases, ::testing::ValuesIn(kNormLossCases),
                         [](const auto& info) { return std::string(info.param.name); });

const ModeCase kCondensationCases[] = {
    {"m2_medium_warmer", 2, {}, With(Air(20, 0.108, 21), {{32, 60}}), {"mm:0.0", Box(NoCondensation)}, {{5, 0.0}}},
    {"m2_air_51", 2, {}, With(Air(51, 0.108, 5), {{32, 60}}), {"mm:0.0", Box(AirTempRange)}, {}},
    {"m2_air_minus_41", 2, {}, With(Air(-41, 0.108, -50), {{32, 60}}), {"mm:0.0", Box(AirTempRange)}, {}},
    {"m2_humidity_9_9", 2, {}, With(Air(20, 0.108, 5), {{32, 9.9}}), {"mm:0.0", Box(HumidityRange)}, {}},
    {"m2_humidity_95_5", 2, {}, With(Air(20, 0.108, 5), {{32, 95.5}}), {"mm:0.0", Box(HumidityRange)}, {}},
    {"m2_only_first_check_reports", 2, {}, With(Air(20, 0.108, 25), {{32, 5}}), {"mm:0.0", Box(NoCondensation)}, {}},
    {"m2_pipe_nonmetal", 2, {1, 1, 0, 0}, With(Air(20, 0.108, 5), {{32, 60}}), {"mm:4.8"}, {{2, 7.0}}},
    {"m2_flat_nonmetal", 2, {0, 1, 0, 0}, With(Air(20, 0.108, 5), {{32, 60}}), {"mm:5.0"}, {}},
    {"m2_pipe_metal", 2, {1, 1, 1, 0}, With(Air(20, 0.108, 5), {{32, 60}}), {"mm:6.6"}, {{2, 5.0}}},
    {"m2_flat_metal", 2, {0, 1, 1, 0}, With(Air(20, 0.108, 5), {{32, 60}}), {"mm:7.0"}, {}},
    {"m2_pipe_57_cold_medium", 2, {1, 1, 0, 0}, With(Air(25, 0.057, -10), {{32, 80}}), {"mm:33.6"}, {}},
    {"m2_equal_temps_flat_nonmetal", 2, {0, 1, 0, 0}, With(Air(20, 0.108, 20), {{32, 60}}), {"mm:-5.7"},
     {{5, -0.04 / 7}}, 1e-12},
    {"m2_equal_temps_flat_metal", 2, {0, 1, 1, 0}, With(Air(20, 0.108, 20), {{32, 60}}), {"mm:-8.0"}, {}},
    // Hand calculations of the flat-surface formula: p = 1.754, t_d = -11.1733 °C, δ = -2.96 mm.
    {"m2_humidity_limits_accepted", 2, {0, 1, 0, 0}, With(Air(20, 0.108, 5), {{32, 10}}), {"mm:-3.0"}, {}},
    // p = 87.8845, t_d = 48.9686 °C, δ = 243.59 mm.
    {"m2_air_50_accepted", 2, {0, 1, 0, 0}, With(Air(50, 0.108, 5), {{32, 95}}), {"mm:243.6"}, {}},
    {"m2_blank_diameter_gives_zero", 2, {1, 1, 0, 0}, With(Air(20, 0.0, 5), {{32, 60}}), {"mm:0.0"}, {{5, 0.0}}},
    {"m2_dew_point_below_table", 2, {1, 1, 0, 0}, With(Air(-40, 0.108, -50), {{32, 95}}),
     {"mm:0.0", Box(DewPointBelowTable)}, {{5, 0.0}}},
    {"m2_cold_dry_air_rejected", 2, {0, 1, 0, 0}, With(Air(-30, 0.108, -50), {{32, 30}}),
     {"mm:0.0", Box(DewPointBelowTable)}, {}},
    // p = 0.112 mm Hg, t_d = -38.5 °C, δ = 11.5 · 0.04 / (8.5 · 7) = 7.73 mm.
    {"m2_cold_humid_air_computes", 2, {0, 1, 0, 0}, With(Air(-30, 0.108, -50), {{32, 40}}), {"mm:7.7"}, {}},
};
INSTANTIATE_TEST_SUITE_P(Condensation, ModeCases, ::testing::ValuesIn(kCondensationCases),
                         [](const auto& info) { return std::string(info.param.name); });

const ModeCase kSurfaceTempCases[] = {
    {"m3_air_equals_surface", 3, {}, With(Air(20, 0.108, 350), {{7, 20}}), {"mm:0.0", Box(SurfaceBelowAir)}, {{5, 0.0}}},
    {"m3_coolant_equals_surface", 3, {}, With(Air(20, 0.108, 45), {{7, 45}}), {"mm:0.0", Box(InsulationNotNeeded)}, {}},
    {"m3_cold_object_first_message", 3, {}, With(Air(30, 0.108, 10), {{7, 20}}), {"mm:0.0", Box(SurfaceBelowAir)}, {}},
    {"m3_flat_nonmetal", 3, {0, 0, 0, 0}, With(Air(20, 0.108, 350), {{7, 45}}), {"mm:82.9"}, {{2, 11.0}}},
    {"m3_flat_metal", 3, {0, 0, 1, 0}, With(Air(20, 0.108, 350), {{7, 45}}), {"mm:152.0"}, {{2, 6.0}}},
    {"m3_pipe_nonmetal", 3, {1, 0, 0, 0}, With(Air(20, 0.108, 350), {{7, 45}}), {"mm:58.7"}, {}},
    {"m3_pipe_metal", 3, {1, 0, 1, 0}, With(Air(20, 0.108, 350), {{7, 45}}), {"mm:95.4"}, {}},
    {"m3_location_has_no_effect", 3, {1, 1, 0, 1}, With(Air(20, 0.108, 350), {{7, 45}}), {"mm:58.7"}, {}},
    {"m3_pipe_blank_diameter", 3, {1, 0, 0, 0}, With(Air(20, 0.0, 350), {{7, 45}}), {"mm:0.0", Box(DiameterNotPositive)}, {}},
    {"m3_flat_ignores_diameter", 3, {0, 0, 0, 0}, With(Air(20, 0.0, 350), {{7, 45}}), {"mm:82.9"}, {}},
};
INSTANTIATE_TEST_SUITE_P(SurfaceTemp, ModeCases, ::testing::ValuesIn(kSurfaceTempCases),
                         [](const auto& info) { return std::string(info.param.name); });

std::vector<std::pair<int, double>> Freeze(double air, double d, double wall, double water, double hours) {
  return {{1, air}, {3, d}, {8, wall}, {11, water}, {16, hours}};
}

const ModeCase kFreezingCases[] = {
    {"m4_air_at_zero", 4, {}, Freeze(0, 0.108, 5, 20, 20), {"mm:0.0", Box(NoFreezing)}, {{5, 0.0}, {2, 0.0}}},
    {"m4_minus20_20h", 4, {}, Freeze(-20, 0.108, 5, 20, 20), {"mm:22.6"}, {{2, 29.0}}},
    {"m4_minus10_10h", 4, {}, Freeze(-10, 0.108, 5, 20, 10), {"mm:4.5"}, {}},
    {"m4_negative_thickness", 4, {}, Freeze(-20, 0.108, 5, 20, 0.5), {Box(Infeasible), "mm:0.0"}, {{5, 0.0}}},
    {"m4_thickness_over_ten_diameters", 4, {}, Freeze(-40, 0.108, 5, 5, 100), {Box(Infeasible), "mm:0.0"}, {{5, 0.0}}},
    {"m4_wall_half_the_diameter", 4, {}, Freeze(-20, 0.108, 54, 20, 20), {"mm:0.0", Box(WallTooThick)}, {}},
    {"m4_blank_diameter", 4, {}, Freeze(-20, 0.0, 5, 20, 20), {"mm:0.0", Box(WallTooThick)}, {}},
    {"m4_zero_mean_difference", 4, {}, Freeze(-10, 0.108, 5, -20, 20), {"mm:0.0", Box(NoCoolingDifference)}, {}},
};
INSTANTIATE_TEST_SUITE_P(Freezing, ModeCases, ::testing::ValuesIn(kFreezingCases),
                         [](const auto& info) { return std::string(info.param.name); });

std::vector<std::pair<int, double>> Channel(double d, double supply, double height, double width) {
  return {{17, 5}, {18, 1.8}, {19, 2.0}, {20, height}, {21, width}, {23, d}, {24, supply}, {27, 50}};
}

const ModeCase kChannelCases[] = {
    {"m5_defaults_short", 5, {}, Channel(0.108, 65, 0.555, 0.555), {Box(ChannelTooNarrow), "mm:22.1"},
     {{29, 28.0}, {30, 17.96}, {22, 11.0}, {4, 50.0}, {3, 0.108}}, 0.005},
    {"m5_defaults_long", 5, {0, 0, 0, 1}, Channel(0.108, 65, 0.555, 0.555), {Box(ChannelTooNarrow), "mm:28.9"},
     {{29, 24.0}, {30, 15.71}}, 0.005},
    {"m5_wide_channel_no_warning", 5, {}, Channel(0.108, 65, 1.2, 1.5), {"mm:25.5"}, {}},
    {"m5_530_both_warnings_width_first", 5, {}, Channel(0.53, 110, 0.555, 0.555),
     {Box(ChannelTooNarrow), Box(ChannelTooLow), "mm:35.0"}, {{29, 130.0}}},
    {"m5_1420_long", 5, {0, 0, 0, 1}, Channel(1.42, 110, 2.0, 2.0), {Box(ChannelTooNarrow), "mm:60.4"}, {{29, 224.0}}},
    {"m5_diameter_off_table", 5, {}, Channel(0.02, 65, 0.555, 0.555),
     {Box("Диаметр трубы должен быть от 0.032м до 1.420м"), "mm:0.0"}, {{22, 11.0}, {29, 0.0}}},
    {"m5_temperature_off_table", 5, {}, Channel(0.108, 50, 0.555, 0.555),
     {Box("Температура теплоносителя\nдолжна быть от 65C до 110C"), "mm:0.0"}, {}},
};
INSTANTIATE_TEST_SUITE_P(Channel, ModeCases, ::testing::ValuesIn(kChannelCases),
                         [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST_F(EngineTest, ChannelTopAtTheSurfaceIsRejectedAndJustBelowPasses) {
  engine.CurMode = 5;
  for (const auto& [slot, value] : Channel(0.108, 65, 0.555, 0.555)) engine.S(slot) = value;
  engine.S(5) = 0.5;
  engine.S(19) = 0.2775;
  engine.RunCalculation();
  EXPECT_EQ(display.calls, (std::vector<std::string>{Box(ChannelAtSurface), "mm:0.0"}));
  EXPECT_EQ(engine.S(22), 11.0);
  EXPECT_EQ(engine.S(29), 0.0);  // untouched

  display.Clear();
  engine.S(19) = 0.28;
  engine.RunCalculation();
  ASSERT_FALSE(display.calls.empty());
  EXPECT_EQ(display.calls.back().rfind("mm:", 0), 0u);
  EXPECT_GT(engine.S(5), 0.0);
}

TEST_F(EngineTest, ChannelPoorGroundGivesNegativeThicknessAndTheThirdMessage) {
  engine.CurMode = 5;
  for (const auto& [slot, value] : Channel(0.108, 65, 0.555, 0.555)) engine.S(slot) = value;
  engine.S(18) = 0.2;
  engine.RunCalculation();
  EXPECT_EQ(display.calls, (std::vector<std::string>{Box(ChannelMismatch), "mm:0.0"}));
  EXPECT_LT(engine.S(25), 0.0);
  EXPECT_EQ(engine.S(5), 0.0);
  EXPECT_EQ(engine.S(29), 28.0);
}

TEST_F(EngineTest, ChannelOfZeroWidthEndsInTheThirdMessage) {
  engine.CurMode = 5;
  for (const auto& [slot, value] : Channel(0.108, 65, 0.555, 0.0)) engine.S(slot) = value;
  engine.RunCalculation();
  EXPECT_EQ(display.calls, (std::vector<std::string>{Box(ChannelMismatch), "mm:0.0"}));
}

TEST_F(EngineTest, NormLossBalance) {
  // The settled pipe thickness loses the norm: q = Δt / (ln(D/d)/(2πλ) + 1/(παD)), λ of the last pass.
  for (double coolant : {100.0, 350.0, 600.0}) {
    SCOPED_TRACE(coolant);
    engine.CurMode = 1;
    engine.IsPipe[1] = 1;
    for (const auto& [slot, value] : Air(20, 1.02, coolant)) engine.S(slot) = value;
    engine.RunCalculation();
    const double outer = 1.02 + 2 * engine.S(5);
    const double resistance = std::log(outer / 1.02) / (CalcEngine::TwoPi * engine.Lambda) +
                              1 / (CalcEngine::Pi * engine.S(2) * outer);
    EXPECT_NEAR((coolant - 20) / resistance, engine.S(6), 1e-3 * engine.S(6));
  }
}

TEST_F(EngineTest, FreezingSetsPipeEvenWhenItRejects) {
  engine.CurMode = 4;
  engine.RunCalculation();  // air 0 °C
  EXPECT_EQ(engine.IsPipe[4], 1);
  EXPECT_EQ(display.boxes, std::vector<std::string>{NoFreezing});
}

TEST_F(EngineTest, FreezingTimeFactorScalesTheResistance) {
  // Doubling the time doubles the required resistance: ln(D/d)/(2πλ) + 1/(παD) doubles.
  auto resistanceFor = [&](double hours) {
    engine.CurMode = 4;
    for (const auto& [slot, value] : Freeze(-20, 0.108, 5, 20, hours)) engine.S(slot) = value;
    engine.RunCalculation();
    const double outer = 0.108 + 2 * engine.S(5);
    return std::log(outer / 0.108) / (CalcEngine::TwoPi * 0.04) + 1 / (CalcEngine::Pi * 29.0 * outer);
  };
  const double single = resistanceFor(20);
  const double twice = resistanceFor(40);
  EXPECT_NEAR(twice / single, 2.0, 1e-3);
}

TEST_F(EngineTest, SurfaceTempFailureKeepsAlphaAndLambda) {
  engine.CurMode = 3;
  for (const auto& [slot, value] : With(Air(20, 0.108, 350), {{7, 45}})) engine.S(slot) = value;
  engine.RunCalculation();
  const double alpha = engine.S(2);
  const double lambda = engine.Lambda;
  EXPECT_DOUBLE_EQ(lambda, InsulationLambda(197.5));
  engine.S(7) = 10;  // below the air
  engine.MetalCover[3] = 1;
  engine.RunCalculation();
  EXPECT_EQ(engine.S(2), alpha);
  EXPECT_EQ(engine.Lambda, lambda);
  EXPECT_EQ(engine.S(5), 0.0);
}

TEST_F(EngineTest, NonFiniteThicknessIsRejectedNotShown) {
  // An infinite coolant temperature passes mode 3's checks but leaves no finite thickness.
  engine.CurMode = 3;
  for (const auto& [slot, value] : With(Air(20, 0.0, std::numeric_limits<double>::infinity()), {{7, 45}})) {
    engine.S(slot) = value;
  }
  engine.RunCalculation();
  EXPECT_EQ(display.calls, (std::vector<std::string>{"mm:0.0", Box(Infeasible)}));
  EXPECT_EQ(engine.S(5), 0.0);
}

}  // namespace
