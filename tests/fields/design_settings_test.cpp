// The user's settings as typed, and the design of a calculation in one line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/design.h"
#include "engine/refusals.h"
#include "engine/sp61_norms.h"
#include "fields/calc_engine.h"
#include "fields/design_line.h"
#include "fields/design_settings.h"
#include "recording_display.h"

namespace {

// --- Typed settings ---------------------------------------------------------------------------

struct NumberCase {
  const char* text;
  const SettingRange* range;
  bool accepted;
  double value;           // when accepted
  const char* inMessage;  // when refused: a part of the message
};

const NumberCase kNumberCases[] = {
    {"1,2", &kCompactionRange, true, 1.2, ""},
    {" 1.15 ", &kSupportFactorRange, true, 1.15, ""},
    {"26", &kOuterAlphaRange, true, 26.0, ""},
    {"1", &kCompactionRange, true, 1.0, ""},  // the range's ends belong to it
    {"3", &kCompactionRange, true, 3.0, ""},
    {"", &kCompactionRange, false, 0.0, "не число"},
    {"1,2,3", &kCompactionRange, false, 0.0, "«1,2,3»"},
    {"1.2.", &kCompactionRange, false, 0.0, "не число"},
    {"1e1", &kOuterAlphaRange, false, 0.0, "не число"},
    {"-1,1", &kSupportFactorRange, false, 0.0, "не число"},  // no coefficient is negative
    {"1,2 мм", &kCompactionRange, false, 0.0, "не число"},
    {"0,9", &kSupportFactorRange, false, 0.0, "от 1 до 2"},
    {"0,99", &kCompactionRange, false, 0.0, "K c"},
    {"101", &kOuterAlphaRange, false, 0.0, "от 1 до 100"},
};

TEST(SettingNumber, ReadsADecimalCommaOrPointAndRefusesTheRestWithAReason) {
  for (const NumberCase& c : kNumberCases) {
    SCOPED_TRACE(c.text);
    std::string error;
    const std::optional<double> value = ReadSettingNumber(c.text, *c.range, &error);
    ASSERT_EQ(value.has_value(), c.accepted) << error;
    if (c.accepted) {
      EXPECT_DOUBLE_EQ(*value, c.value);
    } else {
      EXPECT_NE(error.find(c.inMessage), std::string::npos) << error;
    }
  }
}

TEST(SettingNumber, AnEmptyCoefficientIsTheDefaultAndABadOneIsRefused) {
  std::string error;
  const auto blank = ReadOptionalCoefficient("  ", kSupportFactorRange, &error);
  ASSERT_TRUE(blank.has_value());
  EXPECT_FALSE(blank->has_value());
  const auto given = ReadOptionalCoefficient("1,05", kSupportFactorRange, &error);
  ASSERT_TRUE(given.has_value());
  EXPECT_DOUBLE_EQ(given->value(), 1.05);
  EXPECT_FALSE(ReadOptionalCoefficient("один", kSupportFactorRange, &error).has_value());
}

struct StockCase {
  const char* text;
  std::vector<double> thicknesses;  // empty: refused
  const char* inMessage;
};

const StockCase kStockCases[] = {
    {"40 50 60", {40, 50, 60}, ""},
    {"  40;50\t 60,5  ", {40, 50, 60.5}, ""},
    {"100", {100}, ""},
    {"60 50", {}, "возрастать"},
    {"40 40", {}, "возрастать"},
    {"", {}, "от 1 до 30"},
    {" ; ", {}, "от 1 до 30"},
    {"40 x 60", {}, "«x»"},
    // A comma with a larger number after it reads as 40,5 mm or as 40 and 50 mm: refused.
    {"40,50", {}, "читаются двояко"},
    {"40 50,60", {}, "читаются двояко"},
    {"40, 50", {40, 50}, ""},
    {"62,5 80", {62.5, 80}, ""},
    {"4 40", {}, "от 5 до 500"},
    {"40 501", {}, "от 5 до 500"},
    {"10 11 12 13 14 15 16 17 18 19 20 21 22 23 24 25 26 27 28 29 30 31 32 33 34 35 36 37 38 39 40",
     {},
     "от 1 до 30"},
};

TEST(StockThicknesses, ABlankSeparatedRisingListWithinItsRange) {
  for (const StockCase& c : kStockCases) {
    SCOPED_TRACE(c.text);
    std::string error;
    const auto read = ReadStockThicknesses(c.text, &error);
    ASSERT_EQ(read.has_value(), !c.thicknesses.empty()) << error;
    if (read) {
      EXPECT_EQ(*read, c.thicknesses);
    } else {
      EXPECT_NE(error.find(c.inMessage), std::string::npos) << error;
    }
  }
}

TEST(StockThicknesses, TheDefaultsShowAsTheyAreTypedAndReadBack) {
  const DesignSettings defaults;
  EXPECT_EQ(StockThicknessesText(defaults.stockThicknessesMm), "40 50 60 70 80 90 100 110 120");
  EXPECT_EQ(SettingNumberText(defaults.compaction), "1,2");
  EXPECT_EQ(SettingNumberText(1.15), "1,15");
  std::string error;
  EXPECT_EQ(ReadStockThicknesses(StockThicknessesText({40, 62.5, 80}), &error),
            std::vector<double>({40, 62.5, 80}));
}

TEST(DesignSettings, TheDefaultsAreTheBuiltInNormsAndTheProductsDefaults) {
  const DesignSettings defaults;
  const NormBaseChoice choice = defaults.NormChoice(nullptr);
  EXPECT_EQ(choice.base, NormBase::SnipBuiltIn);
  EXPECT_FALSE(choice.supportFactor || choice.outerAlpha || choice.regionFactor);
  const ProductSettings product = defaults.Product();
  EXPECT_EQ(product.compaction, kDefaultCompaction);
  ASSERT_EQ(product.stockThicknessesMm.size(), kDefaultStockThicknessesMm.size());
  EXPECT_EQ(product.stockThicknessesMm.front(), 40.0);
  EXPECT_EQ(product.stockThicknessesMm.back(), 120.0);
}

// --- The design line --------------------------------------------------------------------------

Design Ordered(int layers, double layerMm) {
  Design design;
  design.order.status = OrderStatus::Ordered;
  design.order.layers = layers;
  design.order.stock.Add({layerMm, layers, 0.0, 0.0});
  return design;
}

Design WithCheck(Design design, CheckStatus status, double limit) {
  design.check.status = status;
  design.check.limitHolds = status == CheckStatus::Holds;
  design.check.limit = limit;
  return design;
}

// Layers of two stock thicknesses, the outer one first.
Design OrderedMixed(double outerMm, int outerCount, double innerMm, int innerCount) {
  Design design = Ordered(outerCount, outerMm);
  design.order.layers = outerCount + innerCount;
  design.order.stock.Add({innerMm, innerCount, 0.0, 0.0});
  return design;
}

// The channel's pair, supply checked against its norm.
Design ChannelPair(Design design, double q, double limit) {
  design.order.pipes = 2;
  design = WithCheck(design, q <= limit ? CheckStatus::Holds : CheckStatus::Fails, limit);
  design.check.heatFlux = q;
  design.check.perMetre = true;
  return design;
}

Design Flux(int layers, double layerMm, double q, double limit, bool perMetre = true) {
  Design design =
      WithCheck(Ordered(layers, layerMm), q <= limit ? CheckStatus::Holds : CheckStatus::Fails, limit);
  design.check.heatFlux = q;
  design.check.perMetre = perMetre;
  return design;
}

Design SurfaceAt(double t, double limit, bool holds) {
  Design design = WithCheck(Ordered(1, 60), holds ? CheckStatus::Holds : CheckStatus::Fails, limit);
  design.check.surfaceTemp = t;
  return design;
}

Design Freezing(double hours, double limit) {
  Design design = WithCheck(Ordered(1, 50), hours >= limit ? CheckStatus::Holds : CheckStatus::Fails, limit);
  design.check.hoursToAllowedIce = hours;
  return design;
}

struct LineCase {
  const char* name;
  Design design;
  int mode;
  const char* line;
};

Design RefusedCalculation() {
  Design design;
  design.outcome.status = CalcStatus::Refused;
  return design;
}

Design OrderWith(OrderStatus status) {
  Design design;
  design.order.status = status;
  return design;
}

Design TooManyLayers() {
  Design design = OrderWith(OrderStatus::Refused);
  design.order.message = RefusalText(Refusal::TooManyLayers);
  return design;
}

const std::vector<LineCase>& LineCases() {
  static const std::vector<LineCase> cases = {
      {"one layer, holds", Flux(1, 60, 131.2, 139), 1, "К заказу: 60 мм; q = 131 Вт/м ≤ 139"},
      {"two layers", Flux(2, 60, 131.2, 139), 1, "К заказу: 2 слоя × 60 мм; q = 131 Вт/м ≤ 139"},
      {"five layers", Flux(5, 120, 131.2, 139), 1, "К заказу: 5 слоев × 120 мм; q = 131 Вт/м ≤ 139"},
      {"fails", Flux(1, 60, 145.4, 139), 1, "К заказу: 60 мм; q = 145 Вт/м > 139 — не выполняется"},
      // 130,6 and 131 both round to 131: one decimal tells them apart.
      {"close numbers", Flux(1, 60, 130.6, 131), 1, "К заказу: 60 мм; q = 130,6 Вт/м ≤ 131,0"},
      {"flat surface", Flux(1, 80, 35.3, 39, false), 1, "К заказу: 80 мм; q = 35 Вт/м² ≤ 39"},
      {"fractional stock", Flux(1, 62.5, 50, 60), 1, "К заказу: 62,5 мм; q = 50 Вт/м ≤ 60"},
      {"dew point holds", SurfaceAt(14.24, 11.5, true), 2, "К заказу: 60 мм; t пов = 14,2 °C ≥ 11,5 (роса)"},
      {"dew point fails", SurfaceAt(11.2, 11.5, false), 2,
       "К заказу: 60 мм; t пов = 11,2 °C < 11,5 (роса) — не выполняется"},
      {"surface holds", SurfaceAt(43.1, 45, true), 3, "К заказу: 60 мм; t пов = 43,1 °C ≤ 45,0"},
      {"surface fails", SurfaceAt(46.2, 45, false), 3,
       "К заказу: 60 мм; t пов = 46,2 °C > 45,0 — не выполняется"},
      // The limit as the engine makes it: the time without flow × 1,15.
      {"freezing holds", Freezing(31.24, 8 * 1.15), 4,
       "К заказу: 50 мм; замерзание за 31,2 ч ≥ 8 ч × 1,15 = 9,2 ч"},
      {"freezing fails", Freezing(10, 24 * 1.15), 4,
       "К заказу: 50 мм; замерзание за 10,0 ч < 24 ч × 1,15 = 27,6 ч — не выполняется"},
      {"freezing, a fractional stop", Freezing(10, 4.5 * 1.15), 4,
       "К заказу: 50 мм; замерзание за 10,0 ч ≥ 4,5 ч × 1,15 = 5,2 ч"},
      {"mixed layers",
       [] {
         Design design = OrderedMixed(120, 1, 50, 1);
         design.check.status = CheckStatus::Holds;
         design.check.limitHolds = true;
         design.check.heatFlux = 137.3;
         design.check.perMetre = true;
         design.check.limit = 139;
         return design;
       }(),
       1, "К заказу: 2 слоя: 120 + 50 мм; q = 137 Вт/м ≤ 139"},
      {"three mixed layers", OrderedMixed(120, 1, 70, 2), 3, "К заказу: 3 слоя: 120 + 70 + 70 мм"},
      // The surface limit is named where it sized the layer or is not kept.
      {"surface limit decides",
       [] {
         Design design = Flux(2, 110, 88.1, 115);
         design.check.surfaceTemp = 44.93;
         design.check.surfaceLimit = 45.0;
         design.check.surfaceLimitDecides = true;
         return design;
       }(),
       1, "К заказу: 2 слоя × 110 мм; q = 88 Вт/м ≤ 115; t пов = 44,9 °C ≤ 45,0"},
      {"surface limit exceeded",
       [] {
         Design design = Flux(1, 60, 131.2, 139);
         design.check.status = CheckStatus::Fails;
         design.check.surfaceTemp = 47.26;
         design.check.surfaceLimit = 45.0;
         design.check.surfaceLimitHolds = false;
         return design;
       }(),
       1, "К заказу: 60 мм; q = 131 Вт/м ≤ 139; t пов = 47,3 °C > 45,0 — не выполняется"},
      {"surface limit kept quietly",
       [] {
         Design design = Flux(1, 60, 131.2, 139);
         design.check.surfaceTemp = 25.0;
         design.check.surfaceLimit = 45.0;
         return design;
       }(),
       1, "К заказу: 60 мм; q = 131 Вт/м ≤ 139"},
      {"channel, one layer", ChannelPair(Ordered(1, 50), 39.6, 42.1), 5,
       "К заказу: 2 трубы × 1 слой 50 мм; q 1 = 40 Вт/м ≤ 42"},
      {"channel, two layers", ChannelPair(Ordered(2, 70), 39.6, 42.1), 5,
       "К заказу: 2 трубы × 2 слоя × 70 мм; q 1 = 40 Вт/м ≤ 42"},
      {"channel too narrow",
       [] {
         Design design = ChannelPair(Ordered(1, 50), 39.6, 42.1);
         design.check.channelTooNarrow = true;
         return design;
       }(),
       5, "К заказу: 2 трубы × 1 слой 50 мм; q 1 = 40 Вт/м ≤ 42; ширина канала недостаточна"},
      {"refused calculation", RefusedCalculation(), 1, "К заказу: нет — расчет отклонен"},
      // Mode 2 refuses a surface that stays above the dew point bare: nothing is wrong with it.
      {"no condensation",
       [] {
         Design design = RefusedCalculation();
         design.outcome.refusal = RefusalText(Refusal::NoCondensation);
         return design;
       }(),
       2, "К заказу: ничего — изоляция не требуется"},
      {"nothing to order", OrderWith(OrderStatus::NothingToOrder), 3, "К заказу: ничего — изоляция не нужна"},
      {"product refused", OrderWith(OrderStatus::Refused), 2, "К заказу: нет — проверьте параметры изделия"},
      {"more layers than a product takes", TooManyLayers(), 1, "К заказу: нет — больше 100 слоев изделия"},
  };
  return cases;
}

TEST(DesignLine, SaysTheOrderAndTheCheckInEveryMode) {
  for (const LineCase& c : LineCases()) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(DesignLine(c.design, c.mode), c.line);
  }
}

// The README's first example: a pipe of 108 mm at 350 °C in air at 20 °C outdoors, up to 5000 h.
//   Built-in tables: δ = 93,689 mm (the program's known result); 93,689·1,2 = 112,43 → 112,4 mm,
//   the next stock is 120 mm, one layer, fitted 120/1,2 = 100 mm; the heat flux through 100 mm
//   is 140,2 W/m (the help document works it out) against the norm 146 W/m.
//   SP 61: norm 139 W/m, K = 1,2 (108 mm < 159 mm), α = 26: δ = 138,443 mm; ·1,2 = 166,13 →
//   166,1 mm above the largest stock 120 mm: ⌈166,1/120⌉ = 2 layers, the least two-mat total
//   ≥ 166,1 is 120 + 50 = 170; fitted 170/1,2 = 141,667 mm, λ = 0,07180, t пов = 23,58 °C:
//   q = 1,2 × 114,38 = 137,3 W/m against 139 × K_reg 1 = 139. With equal layers: 2 × 90 = 180,
//   fitted 150 mm, q = 1,2 × 110,8 = 133,0 W/m.
TEST(DesignLine, TheFirstExampleUnderBothNormBases) {
  NormLossInputs inputs{20.0, 0.108, 350.0, Surface::Pipe, Location::Outdoors};
  EXPECT_EQ(DesignLine(DesignFor(inputs), 1), "К заказу: 120 мм; q = 140 Вт/м ≤ 146");

  const Sp61Norms tables = LoadSp61Norms(LAVIOR_NORMS_DIR, "");
  ASSERT_TRUE(tables.messages.empty());
  DesignSettings settings;
  settings.norms.base = NormBase::Sp61;
  inputs.norms = settings.NormChoice(&tables);
  const Design design = DesignFor(inputs, settings.Product());
  EXPECT_EQ(DesignLine(design, 1), "К заказу: 2 слоя: 120 + 50 мм; q = 137 Вт/м ≤ 139");
  settings.equalLayers = true;
  EXPECT_EQ(DesignLine(DesignFor(inputs, settings.Product()), 1),
            "К заказу: 2 слоя × 90 мм; q = 133 Вт/м ≤ 139");
  settings.equalLayers = false;

  // A stock of the user's own: 166,1 mm fits under 170 in one layer.
  settings.stockThicknessesMm = {50, 100, 170};
  const std::string own = DesignLine(DesignFor(inputs, settings.Product()), 1);
  EXPECT_TRUE(own.starts_with("К заказу: 170 мм; q = ")) << own;
}

// --- The engine under the settings -----------------------------------------------------------

// Mode 1 of the first example through the window's engine: the settings' norm base reaches the
// calculation (93,7 mm built-in, 138,4 mm under SP 61), each calculation keeps its design, and
// only another norm base or product forgets it.
TEST(EngineUnderSettings, Mode1ReadsTheNormBaseAndKeepsItsDesign) {
  const Sp61Norms tables = LoadSp61Norms(LAVIOR_NORMS_DIR, "");
  RecordingDisplay display;
  CalcEngine engine(display);
  engine.SetNormTables(&tables);
  engine.CurMode = 1;
  engine.IsPipe[1] = 1;
  engine.ParamSet[1][slot::AirTemp] = 20.0;
  engine.ParamSet[1][slot::PipeDiameter] = 0.108;
  engine.ParamSet[1][slot::CoolantTemp] = 350.0;
  EXPECT_EQ(engine.LastDesign(1), nullptr);
  engine.RunCalculation();
  EXPECT_EQ(display.calls, std::vector<std::string>({"mm:93.7"}));
  ASSERT_NE(engine.LastDesign(1), nullptr);
  EXPECT_EQ(engine.LastDesign(1)->order.orderedMm, 120.0);
  EXPECT_EQ(engine.Record(1).normBase.document, nullptr);

  DesignSettings settings;
  settings.organisation.engineer = "Петров";
  engine.SetDesignSettings(settings);
  EXPECT_NE(engine.LastDesign(1), nullptr) << "the organisation changes no design";
  settings.norms.base = NormBase::Sp61;
  engine.SetDesignSettings(settings);
  EXPECT_EQ(engine.LastDesign(1), nullptr);
  // The report still prints the 93,7 mm it holds with the norms and order it was calculated with.
  ASSERT_NE(engine.CalculatedDesign(1), nullptr);
  EXPECT_EQ(engine.CalculatedDesign(1)->order.orderedMm, 120.0);
  EXPECT_EQ(engine.CalculatedDesign(1)->outcome.record.normBase.document, nullptr);

  display.Clear();
  engine.RunCalculation();
  EXPECT_EQ(display.calls, std::vector<std::string>({"mm:138.4"}));
  EXPECT_STREQ(engine.Record(1).normBase.document, "СП 61.13330.2012");
  ASSERT_NE(engine.LastDesign(1), nullptr);
  EXPECT_EQ(engine.LastDesign(1)->order.layers, 2);
  EXPECT_EQ(engine.CalculatedDesign(1), engine.LastDesign(1));
}

// The channel follows the chosen base: its record names the code's channel table under SP 61 and
// no document under the built-in tables; the order is for both pipes either way.
TEST(EngineUnderSettings, TheChannelSizesToTheChosenBase) {
  RecordingDisplay display;
  CalcEngine engine(display);
  const Sp61Norms tables = LoadSp61Norms(LAVIOR_NORMS_DIR, "");
  engine.SetNormTables(&tables);
  engine.CurMode = 5;
  // 2 × 108 mm at 90/50 °C in a 1,2 × 0,6 m channel 1,5 m deep.
  for (const auto& [slotIndex, value] : {std::pair{slot::GroundTemp, 5.0},
                                         {slot::GroundLambda, 1.74},
                                         {slot::ChannelDepth, 1.5},
                                         {slot::ChannelHeight, 0.6},
                                         {slot::ChannelWidth, 1.2},
                                         {slot::ChannelPipeDiameter, 0.108},
                                         {slot::SupplyTemp, 90.0},
                                         {slot::ReturnTemp, 50.0}}) {
    engine.ParamSet[5][slotIndex] = value;
  }
  engine.RunCalculation();
  EXPECT_EQ(engine.Record(5).normBase.document, nullptr);
  ASSERT_NE(engine.LastDesign(5), nullptr);
  EXPECT_EQ(engine.LastDesign(5)->order.pipes, 2);
  const double builtIn = engine.LastDesign(5)->outcome.thickness;
  DesignSettings settings;
  settings.norms.base = NormBase::Sp61;
  engine.SetDesignSettings(settings);
  engine.RunCalculation();
  EXPECT_STREQ(engine.Record(5).normBase.document, "СП 61.13330.2012");
  EXPECT_STREQ(engine.Record(5).normBase.fileName, "sp61_channel_le5000.csv");
  EXPECT_NE(engine.LastDesign(5)->outcome.thickness, builtIn);
  EXPECT_EQ(engine.LastDesign(5)->order.pipes, 2);
}

}  // namespace
