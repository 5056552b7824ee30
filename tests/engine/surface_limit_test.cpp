// The surface limit of a placement: the checks of modes 1 and 3 hold the surface of the layer as
// fitted to it, the order goes up to keep it, and under SP 61 mode 1 takes the thicker of the
// norm's layer and the limit's.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/calculate.h"
#include "engine/design.h"
#include "engine/installed_check.h"
#include "engine/sp61_norms.h"

namespace {

NormLossInputs Pipe108(double airTemp, double coolantTemp, Location location, Covering covering) {
  NormLossInputs in;
  in.airTemp = airTemp;
  in.pipeDiameter = 0.108;
  in.coolantTemp = coolantTemp;
  in.surface = Surface::Pipe;
  in.location = location;
  in.covering = covering;
  return in;
}

struct SideCase {
  const char* name;
  NormLossInputs inputs;
  double installedMm;
  double limit;        // °C, the placement's
  double surfaceTemp;  // °C, ±0,01
  bool holds;
};

// The built-in norms' α (11 indoors under a non-metal covering, 29 outdoors) and the mats' λ law
// at the layer's mean temperature, settled fully: t_п = t_в + q/(παD), q = (t_т − t_в)/(ln(D/d)/
// (2πλ) + 1/(παD)), D = 0,108 + 2δ_и.
const SideCase kSides[] = {
    // Indoors, medium above 100 °C: 45 °C. 150 °C in air of 20 °C: 15 mm gives λ = 0,04937,
    // q = 130,01 W/m, t_п = 47,26 °C; 20 mm gives λ = 0,04870, q = 106,10, t_п = 40,74 °C.
    {"IndoorsHotMediumAbove", Pipe108(20, 150, Location::Indoors, Covering::NonMetal), 15.0, 45.0, 47.262,
     false},
    {"IndoorsHotMediumBelow", Pipe108(20, 150, Location::Indoors, Covering::NonMetal), 20.0, 45.0, 40.744,
     true},
    // Indoors, up to 100 °C: 35 °C. 90 °C: 10 mm → 38,28 °C; 20 mm → 29,73 °C.
    {"IndoorsAbove", Pipe108(20, 90, Location::Indoors, Covering::NonMetal), 10.0, 35.0, 38.276, false},
    {"IndoorsBelow", Pipe108(20, 90, Location::Indoors, Covering::NonMetal), 20.0, 35.0, 29.725, true},
    // Outdoors under metal: 55 °C. 300 °C in air of 45 °C: 40 mm → 56,20 °C; 50 mm → 53,61 °C.
    {"OutdoorsMetalAbove", Pipe108(45, 300, Location::Outdoors, Covering::Metal), 40.0, 55.0, 56.199, false},
    {"OutdoorsMetalBelow", Pipe108(45, 300, Location::Outdoors, Covering::Metal), 50.0, 55.0, 53.607, true},
    // Outdoors under another covering: 60 °C. 400 °C in air of 50 °C: 50 mm → 64,31 °C; 80 mm → 58,08 °C.
    {"OutdoorsAbove", Pipe108(50, 400, Location::Outdoors, Covering::NonMetal), 50.0, 60.0, 64.311, false},
    {"OutdoorsBelow", Pipe108(50, 400, Location::Outdoors, Covering::NonMetal), 80.0, 60.0, 58.076, true},
};

class SurfaceLimitSides : public testing::TestWithParam<SideCase> {};

TEST_P(SurfaceLimitSides, TheCheckHoldsTheSurfaceToItsPlacementsLimit) {
  const SideCase& c = GetParam();
  const CalcOutcome design = Calculate(c.inputs);
  ASSERT_FALSE(design.Refused());
  ASSERT_TRUE(design.surfaceLimit);
  EXPECT_EQ(*design.surfaceLimit, c.limit);
  const InstalledCheck check = CheckInstalled(c.inputs, design, c.installedMm / 1000.0);
  ASSERT_TRUE(check.surfaceLimit);
  EXPECT_NEAR(*check.surfaceTemp, c.surfaceTemp, 0.01);
  EXPECT_EQ(check.surfaceLimitHolds, c.holds);
  if (!c.holds) {
    EXPECT_EQ(check.status, CheckStatus::Fails);
  }
}

INSTANTIATE_TEST_SUITE_P(Placements, SurfaceLimitSides, testing::ValuesIn(kSides),
                         [](const testing::TestParamInfo<SideCase>& info) { return info.param.name; });

// The result line of the built-in norms does not move for a limit, whatever its value; a limit
// no cooler than the air cannot be kept by insulation and is not checked.
TEST(SurfaceLimitBuiltIn, TheResultStaysAndAirAsWarmAsTheLimitLeavesItOut) {
  NormLossInputs in = Pipe108(20, 150, Location::Indoors, Covering::NonMetal);
  const double described = Calculate(in).thickness;
  in.surfaceLimits.indoorsHotMedium = 21.0;
  EXPECT_EQ(Calculate(in).thickness, described);
  in.surfaceLimits.indoorsHotMedium = 20.0;
  const CalcOutcome noLimit = Calculate(in);
  EXPECT_FALSE(noLimit.surfaceLimit);
  EXPECT_FALSE(CheckInstalled(in, noLimit, 0.05).surfaceLimit);
}

// A limit the norm's layer leaves exceeded sends the order up until the surface keeps it, and the
// check says it decided.
TEST(SurfaceLimitBuiltIn, TheOrderGoesUpToKeepTheLimit) {
  NormLossInputs in = Pipe108(20, 150, Location::Indoors, Covering::NonMetal);
  const Design ordinary = DesignFor(in);
  ASSERT_TRUE(ordinary.check.Holds());
  ASSERT_LT(*ordinary.check.surfaceTemp, 30.0);
  in.surfaceLimits.indoorsHotMedium = *ordinary.check.surfaceTemp - 1.0;
  const Design kept = DesignFor(in);
  EXPECT_EQ(kept.outcome.thickness, ordinary.outcome.thickness);
  EXPECT_GT(kept.order.orderedMm, ordinary.order.orderedMm);
  EXPECT_EQ(kept.order.firstChoiceMm, ordinary.order.orderedMm);
  EXPECT_TRUE(kept.check.Holds());
  EXPECT_TRUE(kept.check.surfaceLimitDecides);
  EXPECT_LE(*kept.check.surfaceTemp, *kept.check.surfaceLimit);
}

// Mode 3 with a prescribed temperature above the placement's limit: the order keeps the limit too.
// 108 mm indoors at 150 °C, 60 °C prescribed (the thinnest stock, 40 mm, already keeps 45 °C); the
// limit for a medium above 100 °C set to 30 °C.
TEST(SurfaceLimitMode3, TheLowerOfThePrescribedAndTheLimitIsKept) {
  SurfaceTempInputs in;
  in.airTemp = 20;
  in.pipeDiameter = 0.108;
  in.coolantTemp = 150;
  in.surfaceTemp = 60;
  in.surface = Surface::Pipe;
  in.location = Location::Indoors;
  const Design prescribedOnly = DesignFor(in);
  ASSERT_TRUE(prescribedOnly.check.Holds());
  EXPECT_EQ(*prescribedOnly.outcome.surfaceLimit, 45.0);
  in.surfaceLimits.indoorsHotMedium = 30.0;
  const Design design = DesignFor(in);
  EXPECT_EQ(design.outcome.thickness, prescribedOnly.outcome.thickness);
  EXPECT_EQ(*design.outcome.surfaceLimit, 30.0);
  EXPECT_TRUE(design.check.Holds());
  EXPECT_LE(*design.check.surfaceTemp, 30.0);
  EXPECT_GT(design.order.orderedMm, prescribedOnly.order.orderedMm);
  EXPECT_TRUE(design.check.surfaceLimitDecides);
}

// SP 61: a 108 mm pipe at 300 °C in a room at 40 °C (α 10 under a non-metal covering). The norm
// asks for less than the limit of 45 °C does: λ at (300 + 45)/2 = 172,5 °C is 0,000275·172,5 +
// 0,02043 = 0,067868; D·ln(D/d) = 2λ(t_т − t_п)/(α(t_п − t_в)) = 2·0,067868·255/(10·5) = 0,69225
// gives D = 0,47043 m, δ = 181,216 mm, which the result line takes. 181,2·1,2 = 217,5 → 110 + 110;
// fitted 183,3 mm, the surface 44,9 °C.
TEST(SurfaceLimitSp61, TheThickerOfTheNormAndTheLimitLayer) {
  static const Sp61Norms norms = LoadSp61Norms(LAVIOR_NORMS_DIR, "");
  NormLossInputs in = Pipe108(40, 300, Location::Indoors, Covering::NonMetal);
  in.norms = {.base = NormBase::Sp61, .sp61Tables = &norms};
  const Design design = DesignFor(in);
  ASSERT_FALSE(design.outcome.Refused());
  EXPECT_TRUE(design.outcome.surfaceLimitGoverns);
  EXPECT_NEAR(design.outcome.thickness * 1000.0, 181.216, 0.005);
  bool noted = false;
  for (RecordNote note : design.outcome.record.notes)
    noted = noted || note == RecordNote::SurfaceLimitGoverns;
  EXPECT_TRUE(noted);
  EXPECT_EQ(design.order.orderedMm, 220.0);
  EXPECT_TRUE(design.check.Holds());
  EXPECT_TRUE(design.check.surfaceLimitDecides);
  EXPECT_NEAR(*design.check.surfaceTemp, 44.93, 0.01);

  // Where the limit asks for less, the norm's layer stands: the same room at 20 °C.
  NormLossInputs cooler = in;
  cooler.airTemp = 20;
  const CalcOutcome byNorm = Calculate(cooler);
  EXPECT_FALSE(byNorm.surfaceLimitGoverns);
  EXPECT_TRUE(byNorm.surfaceLimit);
}

}  // namespace
