// Mode 1 under the norm base SP 61.13330.2012: its tables read from the shipped files, K on the
// required resistance, its α and K_reg, each by default or as the user gives it.
#include <gtest/gtest.h>

#include <array>
#include <charconv>
#include <cmath>
#include <string>

#include "engine/calculate.h"
#include "engine/refusals.h"
#include "engine/sp61_norms.h"
#include "engine/tables.h"

namespace {

const Sp61Norms& ShippedNorms() {
  static const Sp61Norms norms = LoadSp61Norms(LAVIOR_NORMS_DIR, "");
  return norms;
}

NormLossInputs UnderSp61(NormLossInputs inputs) {
  inputs.norms.base = NormBase::Sp61;
  inputs.norms.sp61Tables = &ShippedNorms();
  return inputs;
}

const RecordedCoefficient& CoefficientOf(const CalcRecord& record, const char* key) {
  for (const RecordedCoefficient& coefficient : record.normBase.coefficients) {
    if (std::string(coefficient.name.key) == key) return coefficient;
  }
  throw std::invalid_argument(key);
}

double ValueOf(const CalcRecord& record, const char* key) {
  for (const Quantity& value : record.values) {
    if (std::string(value.name.key) == key) return value.value;
  }
  ADD_FAILURE() << "no " << key;
  return NAN;
}

struct Sp61Case {
  const char* name;
  NormLossInputs inputs;
  double normFlux;  // the table's cell, or its interpolation
  double supportFactor;
  const char* supportSource;  // source key
  double alpha;
  const char* alphaSource;
  double regionFactor;
  double thicknessMm;  // ±0,05 mm
  int cellsToCheck;
};

// Hand calculations, t_a = 20 °C throughout. R = (t_c − t_a)/(q_n·K_reg); the layer lets
// q_сл = q_n·K_reg/K through; λ = 0,000206·t_m + 0,02905 up to t_m = 125 °C, else
// 0,000275·t_m + 0,02043, at the mean t_m of the layer when the surface temperature has settled
// (steps of mode 1); pipe: ln(D/d)/(2πλ) + 1/(παD) = K·R, δ = (D − d)/2; flat: δ = λ(K·R − 1/α).
const Sp61Case kCases[] = {
    // Table 3 (outdoors, ≤ 5000 h), DN 100 at 350 °C: q_n = 139 W/m (the figure); d 108 < 159
    // → K = 1,2; α = 26 (В.2, wind 10 m/s, pipe). R = 330/139 = 2,3741, K·R = 2,8489, q_сл = 115,83;
    // λ = 0,07180 (t_m 186,8 °C); D = 0,38489: ln(3,5638)/(2π·0,07180) + 1/(π·26·0,38489) =
    // 2,8171 + 0,0318 = 2,8489 → δ = 138,4 mm (93,7 mm under the built-in norms).
    {"PipeOutdoors108",
     NormLossInputs{.airTemp = 20, .pipeDiameter = 0.108, .coolantTemp = 350, .surface = Surface::Pipe},
     139.0, 1.2, "sp61_b1_movable_supports_below_dn150", 26.0, "sp61_b2_outdoors_wind10_pipe", 1.0, 138.45,
     0},
    // K on both sides of DN 150, Table 2 (outdoors, > 5000 h) at 200 °C. DN 125 (133 mm): q_n = 74,
    // K = 1,2: R = 180/74 = 2,4324, K·R = 2,9189; λ = 0,05192 (t_m 111,0 °C); D = 0,34067 → δ = 103,8 mm.
    {"PipeBelowDn150",
     NormLossInputs{.airTemp = 20,
                    .pipeDiameter = 0.133,
                    .coolantTemp = 200,
                    .surface = Surface::Pipe,
                    .service = Service::Over5000Hours},
     74.0, 1.2, "sp61_b1_movable_supports_below_dn150", 26.0, "sp61_b2_outdoors_wind10_pipe", 1.0, 103.84, 0},
    // DN 150 (159 mm): q_n = 80, K = 1,15: R = 180/80 = 2,25, K·R = 2,5875; λ = 0,05193 (t_m 111,1 °C);
    // D = 0,36589 → δ = 103,4 mm.
    {"PipeDn150",
     NormLossInputs{.airTemp = 20,
                    .pipeDiameter = 0.159,
                    .coolantTemp = 200,
                    .surface = Surface::Pipe,
                    .service = Service::Over5000Hours},
     80.0, 1.15, "sp61_b1_movable_supports_dn150_and_above", 26.0, "sp61_b2_outdoors_wind10_pipe", 1.0,
     103.44, 0},
    // Indoors, metal covering, Table 4 (> 5000 h), DN 200 (219 mm) at 150 °C: q_n = 70, K = 1,15,
    // α = 7. R = 130/70 = 1,8571, K·R = 2,1357; λ = 0,04726 (t_m 88,4 °C); D = 0,39921 → δ = 90,1 mm.
    {"PipeIndoorsMetal",
     NormLossInputs{.airTemp = 20,
                    .pipeDiameter = 0.219,
                    .coolantTemp = 150,
                    .surface = Surface::Pipe,
                    .location = Location::Indoors,
                    .covering = Covering::Metal,
                    .service = Service::Over5000Hours},
     70.0, 1.15, "sp61_b1_movable_supports_dn150_and_above", 7.0, "sp61_b2_indoors_metal_pipe", 1.0, 90.10,
     0},
    // The user's K_reg = 0,96 (Far East) and α = 20 (wind 5 m/s) on the first case: R = 330/(139·0,96)
    // = 2,4730, K·R = 2,9676, q_сл = 111,2; λ = 0,07189 (t_m 187,1 °C); D = 0,40538 → δ = 148,7 mm.
    {"PipeUserRegionAndAlpha",
     NormLossInputs{.airTemp = 20,
                    .pipeDiameter = 0.108,
                    .coolantTemp = 350,
                    .surface = Surface::Pipe,
                    .norms = {.outerAlpha = 20.0, .regionFactor = 0.96}},
     139.0, 1.2, "sp61_b1_movable_supports_below_dn150", 20.0, "user", 0.96, 148.69, 0},
    // Flat surface outdoors, Table 3 at 100 °C: q_F = 54 W/m², K = 1, α = 35. R = 80/54 = 1,4815;
    // λ = 0,04155 (t_m 60,7 °C); δ = 0,04155·(1,4815 − 1/35) = 60,4 mm.
    {"FlatOutdoors", NormLossInputs{.airTemp = 20, .coolantTemp = 100}, 54.0, 1.0, "flat_no_supports", 35.0,
     "sp61_b2_outdoors_wind10_flat", 1.0, 60.37, 0},
    // Flat surface indoors, non-metal covering, Table 5 (≤ 5000 h) at 250 °C: q_F = 92, α = 12.
    // R = 230/92 = 2,5; λ = 0,05859 (t_m 138,8 °C); δ = 0,05859·(2,5 − 1/12) = 141,6 mm.
    {"FlatIndoors", NormLossInputs{.airTemp = 20, .coolantTemp = 250, .location = Location::Indoors}, 92.0,
     1.0, "flat_no_supports", 12.0, "sp61_b2_indoors_nonmetal_flat", 1.0, 141.60, 0},
    // A pipe of 1620 mm, above DN 1400: the W/m² row of Table 3 at 100 °C, 54; a pipe's K = 1,15 and
    // α = 26. R = 80/54 = 1,4815, K·R = 1,7037; λ = 0,04158 (t_m 60,8 °C);
    // δ = 0,04158·(1,7037 − 1/26) = 69,2 mm.
    {"PipeAboveDn1400",
     NormLossInputs{.airTemp = 20, .pipeDiameter = 1.62, .coolantTemp = 100, .surface = Surface::Pipe}, 54.0,
     1.15, "sp61_b1_movable_supports_dn150_and_above", 26.0, "sp61_b2_outdoors_wind10_pipe", 1.0, 69.25, 0},
    // Table 2, DN 300 at 75 °C: halfway between its cells 37 and 64, both still to check:
    // q_n = 50,5. K = 1,15, α = 26: R = 55/50,5 = 1,0891, K·R = 1,2525; λ = 0,03895 (t_m 48,0 °C);
    // D = 0,43855 → δ = 56,8 mm.
    {"PipeOnCellsToCheck",
     NormLossInputs{.airTemp = 20,
                    .pipeDiameter = 0.325,
                    .coolantTemp = 75,
                    .surface = Surface::Pipe,
                    .service = Service::Over5000Hours},
     50.5, 1.15, "sp61_b1_movable_supports_dn150_and_above", 26.0, "sp61_b2_outdoors_wind10_pipe", 1.0, 56.78,
     2},
};

class Sp61NormLoss : public testing::TestWithParam<Sp61Case> {};

TEST_P(Sp61NormLoss, WorkedCase) {
  const Sp61Case& c = GetParam();
  const CalcOutcome outcome = Calculate(UnderSp61(c.inputs));
  ASSERT_EQ(outcome.status, CalcStatus::Result) << (outcome.refusal ? outcome.refusal : "");
  EXPECT_NEAR(outcome.thickness * 1000.0, c.thicknessMm, 0.05);
  EXPECT_DOUBLE_EQ(*outcome.normFlux, c.normFlux);
  EXPECT_EQ(*outcome.supportFactor, c.supportFactor);
  EXPECT_EQ(*outcome.alpha, c.alpha);
  EXPECT_EQ(*outcome.regionFactor, c.regionFactor);

  const CalcRecord& record = outcome.record;
  ASSERT_NE(record.normBase.document, nullptr);
  EXPECT_STREQ(record.normBase.document, "СП 61.13330.2012");
  EXPECT_FALSE(record.normBase.userTable);
  EXPECT_STREQ(CoefficientOf(record, "k_supports").sourceKey, c.supportSource);
  EXPECT_STREQ(CoefficientOf(record, "alpha").sourceKey, c.alphaSource);
  EXPECT_EQ(CoefficientOf(record, "k_region").value, c.regionFactor);
  // The resistances of the hand calculation, as the record shows them.
  const double resistance = (c.inputs.coolantTemp - c.inputs.airTemp) / (c.normFlux * c.regionFactor);
  EXPECT_DOUBLE_EQ(ValueOf(record, "norm_resistance"), resistance);
  EXPECT_DOUBLE_EQ(ValueOf(record, "design_resistance"), c.supportFactor * resistance);
  EXPECT_EQ(record.normBase.cellsToCheck.count, c.cellsToCheck);
  bool noted = false;
  for (RecordNote note : record.notes) noted = noted || note == RecordNote::UncheckedNormCell;
  EXPECT_EQ(noted, c.cellsToCheck > 0);
}

INSTANTIATE_TEST_SUITE_P(HandCalculations, Sp61NormLoss, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Sp61Case>& info) { return info.param.name; });

// The record names the cells still to check that took part, with their values.
TEST(Sp61NormLossRecord, NamesTheCellsToCheck) {
  const CalcOutcome outcome = Calculate(UnderSp61({.airTemp = 20,
                                                   .pipeDiameter = 0.325,
                                                   .coolantTemp = 75,
                                                   .surface = Surface::Pipe,
                                                   .service = Service::Over5000Hours}));
  const auto& cells = outcome.record.normBase.cellsToCheck;
  ASSERT_EQ(cells.count, 2);
  EXPECT_EQ(cells.items[0].rowKey, 0.325);
  EXPECT_EQ(cells.items[0].columnKey, 50.0);
  EXPECT_EQ(cells.items[0].value, 37.0);
  EXPECT_EQ(cells.items[1].columnKey, 100.0);
  EXPECT_EQ(cells.items[1].value, 64.0);
  EXPECT_STREQ(outcome.record.normBase.codeTable, "таблица 2");
  EXPECT_STREQ(outcome.record.normBase.fileName, "sp61_outdoor_gt5000.csv");

  // On its neighbour's row, at a key of its own, none of them takes part: DN 350 at 100 °C.
  const CalcOutcome clear = Calculate(UnderSp61({.airTemp = 20,
                                                 .pipeDiameter = 0.377,
                                                 .coolantTemp = 100,
                                                 .surface = Surface::Pipe,
                                                 .service = Service::Over5000Hours}));
  EXPECT_EQ(clear.record.normBase.cellsToCheck.count, 0);
  // The flat row of Table 2 at 500 °C is one of them.
  const CalcOutcome flat =
      Calculate(UnderSp61({.airTemp = 20, .coolantTemp = 500, .service = Service::Over5000Hours}));
  ASSERT_EQ(flat.record.normBase.cellsToCheck.count, 1);
  EXPECT_TRUE(flat.record.normBase.cellsToCheck.items[0].flatRow);
  EXPECT_EQ(flat.record.normBase.cellsToCheck.items[0].value, 153.0);
}

struct Sp61Refusal {
  const char* name;
  NormLossInputs inputs;
  bool tablesLoaded;
  const char* refusal;
};

const Sp61Refusal kRefusals[] = {
    {"NoTables", {.airTemp = 20, .coolantTemp = 100}, false, RefusalText(Refusal::Sp61TableMissing)},
    {"IndoorsBelowTheTable",
     {.airTemp = 20, .coolantTemp = 40, .location = Location::Indoors},
     true,
     RefusalText(Refusal::Sp61TemperatureRange)},
    {"PipeBelowTheTable",
     {.airTemp = 20, .pipeDiameter = 0.012, .coolantTemp = 100, .surface = Surface::Pipe},
     true,
     RefusalText(Refusal::Sp61DiameterRange)},
    {"SupportFactorZero",
     {.airTemp = 20, .coolantTemp = 100, .norms = {.supportFactor = 0.0}},
     true,
     RefusalText(Refusal::CoefficientNotPositive)},
    {"AirNotBelowCoolant", {.airTemp = 100, .coolantTemp = 100}, true, RefusalText(Refusal::NoHeatLoss)},
};

class Sp61Refused : public testing::TestWithParam<Sp61Refusal> {};

TEST_P(Sp61Refused, SaysWhy) {
  NormLossInputs inputs = UnderSp61(GetParam().inputs);
  if (!GetParam().tablesLoaded) inputs.norms.sp61Tables = nullptr;
  const CalcOutcome outcome = Calculate(inputs);
  EXPECT_TRUE(outcome.Refused());
  EXPECT_STREQ(outcome.refusal, GetParam().refusal);
  EXPECT_EQ(outcome.thickness, 0.0);
}

INSTANTIATE_TEST_SUITE_P(Inputs, Sp61Refused, testing::ValuesIn(kRefusals),
                         [](const testing::TestParamInfo<Sp61Refusal>& info) { return info.param.name; });

// The built-in table written out as a norm file: its pipe rows, then its flat-surface row.
std::string AsNormFile(const KeyedTable& table) {
  const auto number = [](double value) {
    std::array<char, 32> text{};
    return std::string(text.data(), std::to_chars(text.data(), text.data() + text.size(), value).ptr);
  };
  std::string file = "dn_mm,outer_diameter_mm";
  for (int column = 1; column < table.columns; ++column) file += "," + number(table.At(0, column));
  for (int row = 1; row < table.rows; ++row) {
    const bool flat = row == table.rows - 1;
    file += "\n" + (flat ? std::string("flat,flat") : number(row) + "," + number(table.At(row, 0) * 1000.0));
    for (int column = 1; column < table.columns; ++column) file += "," + number(table.At(row, column));
  }
  return file + "\n";
}

// "With K = 1, K_reg = 1 and α = 29 outdoors this is mode 1's own equation with another table":
// given the built-in table as its data, the SP 61 path gives the built-in thickness.
TEST(Sp61NormLossMethod, WithUnitCoefficientsAndTheBuiltInTableItIsTheBuiltInMethod) {
  Sp61Norms norms;
  for (std::size_t i = 0; i < norms.tables.size(); ++i) {
    norms.tables[i].file = kSp61TableFiles[i];
    const NormFileRead read = ParseNormFile(AsNormFile(NormOutdoorShort), "built-in");
    ASSERT_TRUE(read.Read()) << read.error;
    norms.tables[i].data = read.table;
    norms.tables[i].origin = TableOrigin::Shipped;
  }
  for (double diameter : {0.018, 0.108, 0.2, 0.53, 1.02}) {
    for (double coolantTemp : {20.0, 75.0, 350.0, 600.0}) {
      for (Surface surface : {Surface::Pipe, Surface::Flat}) {
        SCOPED_TRACE(testing::Message() << diameter << " m, " << coolantTemp << " °C");
        const NormLossInputs builtIn{
            .airTemp = 10, .pipeDiameter = diameter, .coolantTemp = coolantTemp, .surface = surface};
        NormLossInputs sp61 = builtIn;
        sp61.norms = {.base = NormBase::Sp61,
                      .sp61Tables = &norms,
                      .supportFactor = 1.0,
                      .outerAlpha = 29.0,
                      .regionFactor = 1.0};
        const CalcOutcome expected = Calculate(builtIn);
        const CalcOutcome got = Calculate(sp61);
        ASSERT_EQ(got.status, CalcStatus::Result);
        EXPECT_DOUBLE_EQ(got.thickness, expected.thickness);
        EXPECT_DOUBLE_EQ(*got.normFlux, *expected.normFlux);
      }
    }
  }
}

// A norm of zero or below is refused however the table came to hold it: the loader refuses such
// a file, but a table made in code goes straight to the calculation.
TEST(Sp61NormLossMethod, ANormNotAboveZeroIsRefused) {
  for (double cell : {0.0, -1e-300, -54.0}) {
    SCOPED_TRACE(cell);
    Sp61Norms norms;
    for (std::size_t i = 0; i < norms.tables.size(); ++i) {
      norms.tables[i].file = kSp61TableFiles[i];
      NormFileRead read = ParseNormFile(AsNormFile(NormOutdoorShort), "built-in");
      ASSERT_TRUE(read.Read()) << read.error;
      read.table.pipeGrid[static_cast<std::size_t>(read.table.columns + 1)] =
          cell;  // first bore, first temperature
      norms.tables[i].data = read.table;
      norms.tables[i].origin = TableOrigin::Shipped;
    }
    const KeyedTable pipes = norms.tables[0].Pipes();
    NormLossInputs inputs{.airTemp = pipes.At(0, 1) - 10.0,
                          .pipeDiameter = pipes.At(1, 0),
                          .coolantTemp = pipes.At(0, 1),
                          .surface = Surface::Pipe};
    inputs.norms = {.base = NormBase::Sp61,
                    .sp61Tables = &norms,
                    .supportFactor = 1.0,
                    .outerAlpha = 29.0,
                    .regionFactor = 1.0};
    const CalcOutcome outcome = Calculate(inputs);
    EXPECT_TRUE(outcome.Refused());
    EXPECT_STREQ(outcome.refusal, RefusalText(Refusal::Sp61NormNotPositive));
  }
}

}  // namespace
