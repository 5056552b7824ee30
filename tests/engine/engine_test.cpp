/*
 * Checks the numeric core (table lookup, conductivity law, outer-diameter solver) at points worked
 * out by hand, then drives whole calculations through CalcEngine. An engine test picks a mode in
 * CurMode, fills that mode's slots and flags, calls RunCalculation and reads the slots back. The
 * display is a recorder whose log holds "box:" entries for messages and "mm:" entries for the
 * result line, so the order of output is tested along with its content. Slots and flags survive a
 * run, and several tests rely on that by changing one input and calculating again.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "engine/heat_transfer.h"
#include "engine/refusals.h"
#include "engine/tables.h"
#include "fields/calc_engine.h"
#include "fields/field_text.h"
#include "recording_display.h"
#include "worked_cases.h"

namespace {

// Both an input that has to be refused and, in the solver's cases, the mark for "no root
// expected". Test for it with std::isnan, since NaN equals nothing, not even itself.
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

// The lower limit is inclusive. A failed lookup also carries the value 0.0, which looks like a
// number, so Found() has to be asked before the value is used.
TEST(Interpolate, FirstColumnKeyGivesFirstColumnAndJustBelowFails) {
  const TableLookup first = Interpolate(NormOutdoorShort, 0.108, 20);
  EXPECT_TRUE(first.Found());
  EXPECT_NEAR(first.value, 11.0, 1e-9);
  const TableLookup below = Interpolate(NormOutdoorShort, 0.108, 20 - 1e-6);
  EXPECT_FALSE(below.Found());
  EXPECT_EQ(below.value, 0.0);
  EXPECT_STREQ(below.failure, "Температура теплоносителя\nдолжна быть от 20C до 600C");
}

// The column key is judged before the row key: with 0.0 and 10 both out of range, the text speaks
// of the temperature. The NaN rows guard the form of the range check, because NaN compares false
// with both limits and would slip through a plain "below the first or above the last".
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
  // 0.1205 is midway between 0.108 and 0.133, and 375 midway between 350 and 400, so each corner
  // weighs a quarter: 672 / 4 = 168.
  EXPECT_NEAR(middle.value, (146.0 + 171.0 + 164.0 + 191.0) / 4, 1e-9);
  // The lookup reports the upper neighbours of the point, the row and column where its cell ends,
  // not where it begins.
  EXPECT_EQ(NormOutdoorShort.At(middle.row, 0), 0.133);
  EXPECT_EQ(NormOutdoorShort.At(0, middle.column), 400.0);
  // One-dimensional: halfway between 20 and 21 °C is the mean of the two pressures.
  EXPECT_NEAR(Interpolate(VapourPressureTable, 1, 20.5).value, (17.54 + 18.65) / 2, 1e-12);
  // The pressure keys are unevenly spaced, so the fraction divides by the actual gap: 0.004 / 0.71
  // above 12 °C gives about 12.0056.
  EXPECT_NEAR(Interpolate(DewPointTable, 1, 10.524).value, 12.0 + (10.524 - 10.52) / (11.23 - 10.52), 1e-12);
}

// Row 0 and column 0 hold the keys and their shared corner is 0, so neighbouring keys are compared
// from index 2 on. The order must be strict: two equal keys would leave a zero gap to interpolate
// over.
TEST(Tables, EveryTableIsAFullGridWithAscendingKeys) {
  for (const KeyedTable* t :
       {&NormOutdoorLong, &NormOutdoorShort, &NormIndoorLong, &NormIndoorShort, &ChannelNormOver5000,
        &ChannelNormUpTo5000, &VapourPressureTable, &DewPointTable}) {
    SCOPED_TRACE(t->name);
    // Has to stop the test on failure, since the reads through At below count on a full grid.
    ASSERT_EQ(t->cells.size(), static_cast<std::size_t>(t->rows * t->columns));
    EXPECT_EQ(t->At(0, 0), 0.0);
    for (int j = 2; j < t->columns; ++j) EXPECT_LT(t->At(0, j - 1), t->At(0, j)) << "column " << j;
    for (int i = 2; i < t->rows; ++i) EXPECT_LT(t->At(i - 1, 0), t->At(i, 0)) << "row " << i;
  }
}

// ---------------------------------------------------------------------------------------------
// Conductivity law and outer-diameter solver

TEST(InsulationLambda, ThreePiecesOfTheLaw) {
  // The law is constant up to 25 °C, then rises by 0.000206 per degree: 0.0342 + 75 · 0.000206 =
  // 0.04965 at 100 °C. The pieces meet at 25 °C without a step.
  EXPECT_DOUBLE_EQ(InsulationLambda(-50), 0.0342);
  EXPECT_DOUBLE_EQ(InsulationLambda(25), 0.0342);
  EXPECT_NEAR(InsulationLambda(25.0001), 0.0342, 1e-7);
  EXPECT_DOUBLE_EQ(InsulationLambda(100), 0.04965);
  EXPECT_DOUBLE_EQ(InsulationLambda(125), 0.0548);
  // Just above 125 °C the law jumps from 0.0548 to 0.054805, so 125 itself belongs to the middle
  // piece. The 1e-9 tolerance is tight enough to see that step of 5e-6.
  EXPECT_NEAR(InsulationLambda(125.000001), 0.054805, 1e-9);
  EXPECT_DOUBLE_EQ(InsulationLambda(200), 0.07543);
}

// ln D + b/D − a, the balance the solver zeroes.
double Residual(double d, double a, double b) {
  return std::log(d) + b / d - a;
}

TEST(SolveOuterDiameter, SettledStepsAreKept) {
  // With b = 0 the balance is just ln D = a, so the answer 0.3 is known beforehand.
  const OuterDiameter plain = SolveOuterDiameter(0.108, std::log(0.3), 0.0);
  EXPECT_NEAR(plain.diameter, 0.3, 1e-5);
  EXPECT_FALSE(plain.rootFinished);
  // A proper pair (a, b) of mode 1.
  const double b = 2 * 0.05 / 29.0;
  // Multiplying ln(D/d)/(2πλ) + 1/(παD) = R by 2πλ gives b = 2λ/α, here with λ = 0.05 and α = 29,
  // and a = ln d + 2πλR. The 1.0 stands for 2πλR, which puts D a little under 0.108·e ≈ 0.294.
  const double a = std::log(0.108) + 1.0;
  const OuterDiameter pipe = SolveOuterDiameter(0.108, a, b);
  EXPECT_NEAR(Residual(pipe.diameter, a, b), 0.0, 1e-4);
  EXPECT_FALSE(pipe.rootFinished);
  EXPECT_LE(pipe.dampedSteps, 30);
  // A bare diameter of 0 starts at the loop's own 0 and stops at once.
  const OuterDiameter blank = SolveOuterDiameter(0.0, std::log(0.0), 1.0);
  // Here a is minus infinity, yet the result is a plain 0 and not NaN.
  EXPECT_EQ(blank.diameter, 0.0);
  EXPECT_EQ(blank.dampedSteps, 0);
}

// For b > 0 the sum ln D + b/D is smallest at D = b, where it equals ln b + 1. A larger a gives
// two roots, one on each side of b, an equal a gives one, a smaller a none. With b = 1 the minimum
// is 1, so a = 2 has two roots and a = 0 has none. For b ≤ 0 the sum only rises, so there is a
// single root.
TEST(SolveOuterDiameter, UnsettledStepsEndInTheBracketedRoot) {
  // A start that is not a number never settles, so these go straight to the bracketing.
  const double start = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    const char* name;
    double a, b;
    double root;  // NaN: none acceptable
  };
  // clang-format off
  const Case cases[] = {
      {"b < 0: the single root", std::log(0.108), -0.05, 0.1505445},
      {"b = 0: D = exp(a)", std::log(0.3), 0.0, 0.3},
      {"b > 0: the root not below b, not the one near 0.318", 2.0, 1.0, 6.3054},
      {"b > 0 touching: ln b + 1 = a", 1.0, 1.0, 1.0},
      {"b > 0 without a root", 0.0, 1.0, kNaN},
      {"a not finite", std::numeric_limits<double>::infinity(), 1.0, kNaN},
      {"b not a number", 1.0, kNaN, kNaN},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const OuterDiameter solved = SolveOuterDiameter(start, c.a, c.b);
    // True even where no root exists: the flag tells which stage produced the answer, not that
    // there is one. Failure shows only as NaN in the diameter.
    EXPECT_TRUE(solved.rootFinished);
    if (std::isnan(c.root)) {
      EXPECT_TRUE(std::isnan(solved.diameter)) << solved.diameter;
      continue;
    }
    EXPECT_NEAR(solved.diameter, c.root, 1e-4 * c.root);
    // Separates the wanted root from the smaller one. The touching case has its root at b itself,
    // so even a result a hair below b would fail.
    EXPECT_GE(solved.diameter, c.b);
    // Full precision, except at a touching root where the balance is flat.
    if (c.a != 1.0) {
      EXPECT_NEAR(Residual(solved.diameter, c.a, c.b), 0.0, 1e-15);
    }
  }
}

// ---------------------------------------------------------------------------------------------
// Engine state and the calculate sequence

class EngineTest : public ::testing::Test {
 protected:
  // Declared before the engine, which is built on it: members are constructed in this order and
  // destroyed in reverse.
  RecordingDisplay display;
  CalcEngine engine{display};
};

TEST_F(EngineTest, StartsEmptyWithModeTwoIndoors) {
  EXPECT_EQ(engine.CurMode, 0);
  for (const auto& set : engine.ParamSet) {
    for (double value : set) EXPECT_EQ(value, 0.0);
  }
  // Flags are indexed by mode number, so the lone 1 belongs to mode 2 and entry 0 to "no mode
  // chosen".
  EXPECT_EQ(engine.Indoor, (ModeFlags{0, 0, 1, 0, 0, 0}));
  EXPECT_EQ(engine.IsPipe, ModeFlags{});
  EXPECT_EQ(engine.MetalCover, ModeFlags{});
  EXPECT_EQ(engine.LongService, ModeFlags{});
  EXPECT_EQ(engine.Computed, ModeFlags{});
}

// Unlike a refused calculation in a real mode, a run without a mode leaves Computed clear.
TEST_F(EngineTest, ModeZeroRunsNothing) {
  engine.RunCalculation();
  EXPECT_TRUE(display.calls.empty());
  EXPECT_EQ(engine.Computed, ModeFlags{});
}

// Air and surface both at 20 °C leave no temperature drop to size a layer for. Computed therefore
// means that the mode was run, not that it gave a thickness. S() writes to the set of the current
// mode, which is why the other sets must still be zero.
TEST_F(EngineTest, FailedCalculationStillCountsAsComputedAndTouchesOnlyItsMode) {
  engine.CurMode = 3;
  engine.S(slot::AirTemp) = 20;
  engine.S(slot::SurfaceTemp) = 20;
  engine.RunCalculation();
  EXPECT_EQ(engine.Computed, (ModeFlags{0, 0, 0, 1, 0, 0}));
  for (int mode : {0, 1, 2, 4, 5}) {
    for (double value : engine.ParamSet[static_cast<std::size_t>(mode)]) EXPECT_EQ(value, 0.0);
  }
}

// ---------------------------------------------------------------------------------------------
// Worked cases of the five modes

class WorkedCaseTest : public ::testing::TestWithParam<WorkedCase> {};

TEST_P(WorkedCaseTest, ResultLineBoxesAndSlots) {
  const WorkedCase& c = GetParam();
  SCOPED_TRACE(c.source);
  RecordingDisplay display;
  CalcEngine engine(display);
  RunWorkedCase(engine, c);

  // One result line, before or after the boxes.
  std::vector<std::string> expected;
  for (const std::string& box : c.boxes) expected.push_back("box:" + box);
  // Also guards the indexing of the log in the next statement, which needs at least one entry.
  ASSERT_EQ(display.thicknesses.size(), 1u);
  // The result line is copied from the end of the log where it should stand, so comparing the logs
  // proves only the order and the boxes. Its figure is checked separately against ResultLine.
  const std::string shown = display.calls[c.shown == ResultShown::BeforeBoxes ? 0 : display.calls.size() - 1];
  expected.insert(c.shown == ResultShown::BeforeBoxes ? expected.begin() : expected.end(), shown);
  EXPECT_EQ(display.calls, expected);
  EXPECT_EQ(ThicknessLine(display.thicknesses.back()), ResultLine(c));
  for (const auto& [slot, value] : c.slotsAfter) {
    SCOPED_TRACE("slot " + std::to_string(slot));
    EXPECT_NEAR(engine.S(slot), value, c.tolerance);
  }
}

// The case's name becomes part of the test's name, so it has to be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(AllModes, WorkedCaseTest,
                         ::testing::ValuesIn(WorkedCases().begin(), WorkedCases().end()),
                         [](const auto& info) { return std::string(info.param.name); });

std::string Box(const char* text) {
  return std::string("box:") + text;
}

// Inputs of the usual modes: air, pipe diameter (m), coolant/medium.
std::vector<std::pair<int, double>> Air(double air, double d, double coolant) {
  return {{1, air}, {3, d}, {4, coolant}};
}

// The pairs are written to the slots in order, so an appended pair overrides an earlier one for
// the same slot.
std::vector<std::pair<int, double>> With(std::vector<std::pair<int, double>> base,
                                         std::vector<std::pair<int, double>> more) {
  base.insert(base.end(), more.begin(), more.end());
  return base;
}

// Mode 4 inputs. The diameter is in metres but the wall in millimetres.
std::vector<std::pair<int, double>> Freeze(double air, double d, double wall, double water, double hours) {
  return {{1, air}, {3, d}, {8, wall}, {11, water}, {16, hours}};
}

// Mode 5 inputs, with the values not passed in held fixed. A test that needs another depth or
// ground conductivity overwrites that slot after filling the set.
std::vector<std::pair<int, double>> Channel(double d, double supply, double height, double width) {
  return {{17, 5}, {18, 1.8}, {19, 2.0}, {20, height}, {21, width}, {23, d}, {24, supply}, {27, 50}};
}

TEST_F(EngineTest, ChannelTopAtTheSurfaceIsRejectedAndJustBelowPasses) {
  engine.CurMode = 5;
  for (const auto& [slot, value] : Channel(0.108, 65, 0.555, 0.555)) engine.S(slot) = value;
  // Stands in for the result of an earlier run: the refusal has to show 0.0 and not this value.
  engine.S(slot::Thickness) = 0.5;
  // Depth is measured to the middle of the channel: 0.2775 − 0.555 / 2 = 0 puts its top exactly at
  // the surface. The 0.28 used below leaves 2.5 mm of ground above it.
  engine.S(slot::ChannelDepth) = 0.2775;
  engine.RunCalculation();
  EXPECT_EQ(display.calls, (std::vector<std::string>{Box(RefusalText(Refusal::ChannelAtSurface)), "mm:0.0"}));
  // The refusal comes partway through: this coefficient is already set while the loss has not been
  // looked up yet.
  EXPECT_EQ(engine.S(slot::ChannelAlpha), 11.0);
  EXPECT_EQ(engine.S(slot::SupplyLoss), 0.0);  // untouched

  display.Clear();
  engine.S(slot::ChannelDepth) = 0.28;
  engine.RunCalculation();
  ASSERT_FALSE(display.calls.empty());
  // rfind with position 0 is a "starts with" test; in this mode the result line closes the log.
  EXPECT_EQ(display.calls.back().rfind("mm:", 0), 0u);
  EXPECT_GT(engine.S(slot::Thickness), 0.0);
}

TEST_F(EngineTest, ChannelPoorGroundGivesNegativeThicknessAndTheThirdMessage) {
  engine.CurMode = 5;
  for (const auto& [slot, value] : Channel(0.108, 65, 0.555, 0.555)) engine.S(slot) = value;
  engine.S(slot::GroundLambda) = 0.2;
  engine.RunCalculation();
  EXPECT_EQ(display.calls, (std::vector<std::string>{Box(RefusalText(Refusal::ChannelMismatch)), "mm:0.0"}));
  // The negative figure stays readable in its own slot, while the common thickness is cleared. The
  // loss of 28 is the norm for 0.108 m at 65 °C, so the refusal comes after the lookup.
  EXPECT_LT(engine.S(slot::SupplyThickness), 0.0);
  EXPECT_EQ(engine.S(slot::Thickness), 0.0);
  EXPECT_EQ(engine.S(slot::SupplyLoss), 28.0);
}

// A channel with no inner width must still end in a message and 0.0, not in a non-finite figure on
// the display.
TEST_F(EngineTest, ChannelOfZeroWidthEndsInTheThirdMessage) {
  engine.CurMode = 5;
  for (const auto& [slot, value] : Channel(0.108, 65, 0.555, 0.0)) engine.S(slot) = value;
  engine.RunCalculation();
  EXPECT_EQ(display.calls, (std::vector<std::string>{Box(RefusalText(Refusal::ChannelMismatch)), "mm:0.0"}));
}

TEST_F(EngineTest, NormLossBalance) {
  // The settled pipe thickness loses the norm: q = Δt / (ln(D/d)/(2πλ) + 1/(παD)), λ of the last pass.
  for (double coolant : {100.0, 350.0, 600.0}) {
    SCOPED_TRACE(coolant);
    engine.CurMode = 1;
    engine.IsPipe[1] = 1;
    for (const auto& [slot, value] : Air(20, 1.02, coolant)) engine.S(slot) = value;
    engine.RunCalculation();
    const double outer = 1.02 + 2 * engine.S(slot::Thickness);
    const double resistance = std::log(outer / 1.02) / (CalcEngine::TwoPi * engine.Lambda) +
                              1 / (CalcEngine::Pi * engine.S(slot::Alpha) * outer);
    EXPECT_NEAR((coolant - 20) / resistance, engine.S(slot::NormFlux), 1e-3 * engine.S(slot::NormFlux));
  }
}

TEST_F(EngineTest, NormLossThicknessRisesWithTheCoolantAtTheLargestPipe) {
  // The 1020 mm row of NormOutdoorLong rises 482, 548, 618 W/m over 350, 400, 450 °C; so does the
  // thickness, since the temperature difference grows faster than the norm.
  engine.CurMode = 1;
  engine.IsPipe[1] = 1;
  engine.LongService[1] = 1;
  double previous = 0.0;
  // 375 and 425 lie between the table's columns, so interpolated norms have to keep the rise too.
  // Starting from 0.0 also requires the first thickness to be positive.
  for (double coolant : {300.0, 350.0, 375.0, 400.0, 425.0, 450.0, 500.0}) {
    SCOPED_TRACE(coolant);
    for (const auto& [slot, value] : Air(0, 1.02, coolant)) engine.S(slot) = value;
    engine.RunCalculation();
    EXPECT_GT(engine.S(slot::Thickness), previous);
    previous = engine.S(slot::Thickness);
  }
}

// The mode raises its pipe flag before it judges the inputs, so the flag is set even when the zero
// air temperature is refused.
TEST_F(EngineTest, FreezingSetsPipeEvenWhenItRejects) {
  engine.CurMode = 4;
  engine.RunCalculation();  // air 0 °C
  EXPECT_EQ(engine.IsPipe[4], 1);
  EXPECT_EQ(display.boxes, std::vector<std::string>{RefusalText(Refusal::NoFreezing)});
}

TEST_F(EngineTest, FreezingTimeFactorScalesTheResistance) {
  // Doubling the time doubles the required resistance: ln(D/d)/(2πλ) + 1/(παD) doubles.
  auto resistanceFor = [&](double hours) {
    engine.CurMode = 4;
    for (const auto& [slot, value] : Freeze(-20, 0.108, 5, 20, hours)) engine.S(slot) = value;
    engine.RunCalculation();
    const double outer = 0.108 + 2 * engine.S(slot::Thickness);
    // 0.04 and 29.0 are the λ and α of this mode. With other values the recovered resistance would
    // no longer match the one the layer was sized for.
    return std::log(outer / 0.108) / (CalcEngine::TwoPi * 0.04) + 1 / (CalcEngine::Pi * 29.0 * outer);
  };
  // Only the ratio is tested, so a constant margin on the time cancels out.
  const double single = resistanceFor(20);
  const double twice = resistanceFor(40);
  EXPECT_NEAR(twice / single, 2.0, 1e-3);
}

TEST_F(EngineTest, SurfaceTempFailureKeepsAlphaAndLambda) {
  engine.CurMode = 3;
  for (const auto& [slot, value] : With(Air(20, 0.108, 350), {{7, 45}})) engine.S(slot) = value;
  engine.RunCalculation();
  const double alpha = engine.S(slot::Alpha);
  const double lambda = engine.Lambda;
  // The layer's mean temperature is (350 + 45) / 2 = 197.5 °C.
  EXPECT_DOUBLE_EQ(lambda, InsulationLambda(197.5));
  engine.S(slot::SurfaceTemp) = 10;  // below the air
  // Changes an input that α depends on, and the colder surface would change λ as well. Equal
  // values afterwards therefore prove that the refusal came before either was recomputed.
  engine.MetalCover[3] = 1;
  engine.RunCalculation();
  EXPECT_EQ(engine.S(slot::Alpha), alpha);
  EXPECT_EQ(engine.Lambda, lambda);
  EXPECT_EQ(engine.S(slot::Thickness), 0.0);
}

TEST_F(EngineTest, NonFiniteThicknessIsRejectedNotShown) {
  // An infinite coolant temperature passes mode 3's checks but leaves no finite thickness.
  engine.CurMode = 3;
  for (const auto& [slot, value] : With(Air(20, 0.0, std::numeric_limits<double>::infinity()), {{7, 45}})) {
    engine.S(slot) = value;
  }
  engine.RunCalculation();
  // Here the cleared result line comes before the message, the reverse of the channel's refusals.
  EXPECT_EQ(display.calls, (std::vector<std::string>{"mm:0.0", Box(RefusalText(Refusal::Infeasible))}));
  EXPECT_EQ(engine.S(slot::Thickness), 0.0);
}

}  // namespace
