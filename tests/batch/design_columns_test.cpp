// The design columns of a list: the norm base and its coefficients, the product and the run go
// in; the product to order and the check at the installed thickness come out, through CSV, the
// workbook and the explanation alike.
#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

#include <nlohmann/json.hpp>

#include "batch/batch_header.h"
#include "batch/batch_job.h"
#include "batch/batch_row.h"
#include "batch/csv.h"
#include "batch/line_reader.h"
#include "batch_test_support.h"
#include "engine/sp61_norms.h"
#include "workbook_fixture.h"

namespace {

using namespace batch_test;

const Sp61Norms& ShippedNorms() {
  static const Sp61Norms norms = LoadSp61Norms(LAVIOR_NORMS_DIR, "");
  return norms;
}

std::vector<std::map<std::string, std::string>> RunList(const std::string& csv, std::string* diagnostics = nullptr) {
  BatchOptions options;
  options.sp61Tables = &ShippedNorms();
  const BatchTextRun run = RunBatchOnText(csv, options);
  if (diagnostics != nullptr) *diagnostics = run.diagnostics;
  return OutputRows(run.output);
}

struct DesignCase {
  const char* name;
  const char* cells;  // under kHeader
  // Expected cells; "" where the column stays empty.
  const char* thicknessMm;
  const char* normBase;
  const char* supportFactor;
  const char* alpha;
  const char* layers;
  const char* layerMm;
  const char* installedMm;
  const char* material;
  const char* cladding;
};

constexpr const char* kHeader =
    "mode;pipe;indoor;long_service;air_temp;pipe_diameter_mm;coolant_temp;norms;k_supports;k_region;alpha;kc;"
    "stock_mm;length_m;area_m2\n";

// The thicknesses are the engine's worked cases under SP 61 (their hand calculations stand in
// tests/engine/sp61_norm_loss_test.cpp); the order, material and covering are worked here, with
// π = 3,14159265359 as the method rounds it.
const DesignCase kCases[] = {
    // 138,443 × 1,2 = 166,13 → 166,1 mm: two layers (166,1/120 → 2), the least two-mat total 120 + 50 =
    // 170; fitted 141,667 mm. 25 m: V = π·(0,108 + 0,141667)·0,141667·1,2·25 = 3,3335 m³; cladding
    // π·(0,108 + 0,283333)·25 = 30,735 m².
    {"Sp61PipeOutdoors", "1;1;0;0;20;108;350;sp61;;;;;;25;", "138,4", "СП 61.13330.2012", "1,20", "26,00",
     "2", "120+50", "141,7", "3,3335", "30,735"},
    // The user's K_reg 0,96 and α 20 reach the calculation: 148,7 mm. 148,69 × 1,2 = 178,4: two mats
    // of 180 in all, 120 + 60 or 90 + 90, and one kind of stock is the fewer: 2 × 90; fitted 150;
    // 1 m: V = π·0,258·0,150·1,2 = 0,1459 m³; cladding π·0,408 = 1,282 m².
    {"Sp61UserRegionAndAlpha", "1;1;0;0;20;108;350;sp61;;0,96;20;;;;", "148,7", "СП 61.13330.2012", "1,20",
     "20,00", "2", "90,0", "150,0", "0,1459", "1,282"},
    // K by the bore: 133 mm is below DN 150 (1,2), 159 mm is DN 150 (1,15); a user's K is taken as given.
    {"KBelowDn150", "1;1;0;0;20;133;350;sp61;;;;;;;", nullptr, "СП 61.13330.2012", "1,20", "26,00", nullptr,
     nullptr, nullptr, nullptr, nullptr},
    {"KFromDn150", "1;1;0;0;20;159;350;sp61;;;;;;;", nullptr, "СП 61.13330.2012", "1,15", "26,00", nullptr,
     nullptr, nullptr, nullptr, nullptr},
    {"UserK", "1;1;0;0;20;159;350;sp61;1;;;;;;", nullptr, "СП 61.13330.2012", "1,00", "26,00", nullptr,
     nullptr, nullptr, nullptr, nullptr},
    // The user's product: K_c 1 and stock 50 and 100 mm. 138,4 mm: two layers, 2 × 50 = 100 is short,
    // 100 + 50 = 150 reaches it; fitted 150 mm. V = π·0,258·0,150 = 0,1216 m³; cladding π·0,408 =
    // 1,282 m².
    {"UserProduct", "1;1;0;0;20;108;350;sp61;;;;1;50 100;;", "138,4", "СП 61.13330.2012", "1,20", "26,00",
     "2", "100+50", "150,0", "0,1216", "1,282"},
    // A flat surface outdoors at 100 °C: 60,4 mm. 60,37 × 1,2 = 72,4 → one layer of 80, fitted 66,7 mm;
    // 10 m² (the length is a pipe's and is not used): 0,080 · 10 = 0,8000 m³, 10 m² covered.
    {"FlatArea", "1;0;0;0;20;;100;sp61;;;;;;7;10", "60,4", "СП 61.13330.2012", "1,00", "35,00", "1", "80,0",
     "66,7", "0,8000", "10,000"},
    // The built-in norms leave K empty: the README's first example, 93,7 → 112,4 → one layer of 120.
    {"BuiltInByDefault", "1;1;0;0;20;108;350;;;;;;;;", "93,7", "СНиП 2.04.14-88", "", "29,00", "1", "120,0",
     "100,0", "0,0784", "0,968"},
};

class DesignColumns : public testing::TestWithParam<DesignCase> {};

TEST_P(DesignColumns, HandCalculation) {
  const DesignCase& c = GetParam();
  std::string diagnostics;
  const auto rows = RunList(std::string(kHeader) + c.cells + "\n", &diagnostics);
  ASSERT_EQ(diagnostics, "");
  ASSERT_EQ(rows.size(), 1u);
  const auto& row = rows[0];
  const auto expect = [&row](const char* column, const char* want) {
    if (want != nullptr) {
      EXPECT_EQ(row.at(column), want) << column;
    }
  };
  expect("thickness_mm", c.thicknessMm);
  expect("norm_base", c.normBase);
  expect("k_supports", c.supportFactor);
  expect("alpha_used", c.alpha);
  expect("layers", c.layers);
  expect("layer_mm", c.layerMm);
  expect("installed_mm", c.installedMm);
  expect("material_m3", c.material);
  expect("cladding_m2", c.cladding);
  EXPECT_EQ(row.at("error"), "");
}

INSTANTIATE_TEST_SUITE_P(Lists, DesignColumns, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Equal layers on request: the SP 61 pipe of the first case, 166,1 mm to order, takes 2 × 90 mm
// (fitted 150 mm) instead of 120 + 50; a cell other than 0 or 1 is refused.
TEST(DesignColumnsEqualLayers, OneStockThicknessOnRequest) {
  const std::string header =
      "mode;pipe;indoor;long_service;air_temp;pipe_diameter_mm;coolant_temp;norms;equal_layers\n";
  const auto rows =
      RunList(header + "1;1;0;0;20;108;350;sp61;1\n1;1;0;0;20;108;350;sp61;0\n1;1;0;0;20;108;350;sp61;\n");
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].at("layer_mm"), "90,0");
  EXPECT_EQ(rows[0].at("installed_mm"), "150,0");
  for (std::size_t r : {1u, 2u}) {
    EXPECT_EQ(rows[r].at("layer_mm"), "120+50");
    EXPECT_EQ(rows[r].at("installed_mm"), "141,7");
  }
  std::string diagnostics;
  const auto refused = RunList(header + "1;1;0;0;20;108;350;sp61;2\n", &diagnostics);
  EXPECT_EQ(refused[0].at("error"), "column 'equal_layers': '2' is not 0 or 1");
}

// The surface limits «Параметры» keeps, as columns: a limit the ordinary order leaves exceeded
// sends the order up until the surface keeps it (modes 1 and 3); the limit a placement does not
// fall under, and every limit in a mode that checks none, changes nothing.
TEST(DesignColumnsSurfaceLimits, ALimitGivenSendsTheOrderUpWhereItApplies) {
  const std::string header = "mode;pipe;indoor;long_service;air_temp;pipe_diameter_mm;coolant_temp;surface_temp;"
                             "t_limit_indoor_hot;t_limit_indoor\n";
  const auto rows = RunList(header +
                            "1;1;1;0;20;108;150;;;\n"     // 0: the built-in 45 °C
                            "1;1;1;0;20;108;150;;25;\n"   // 1: medium above 100 °C, 25 °C
                            "1;1;1;0;20;108;90;;;\n"      // 2: medium below 100 °C, the built-in 35 °C
                            "1;1;1;0;20;108;90;;25;\n"    // 3: the hot medium's limit is not this row's
                            "1;1;1;0;20;108;90;;;24\n"    // 4: its own, 24 °C
                            "3;1;1;;20;108;150;60;;\n"    // 5: 60 °C prescribed, the built-in 45 °C
                            "3;1;1;;20;108;150;60;30;\n"  // 6: the limit, 30 °C, is the lower
                            "2;1;1;;20;57;5;;25;25\n"     // 7: condensation checks no limit
                            "2;1;1;;20;57;5;;;\n");
  ASSERT_EQ(rows.size(), 9u);
  const auto number = [](std::string cell) {
    std::replace(cell.begin(), cell.end(), ',', '.');
    return std::stod(cell);
  };
  for (const auto& [ordinary, limited, limit] : {std::tuple{0, 1, 25.0}, {2, 4, 24.0}, {5, 6, 30.0}}) {
    SCOPED_TRACE(limited);
    EXPECT_EQ(rows[limited].at("error"), "");
    EXPECT_EQ(rows[limited].at("thickness_mm"), rows[ordinary].at("thickness_mm"));
    EXPECT_GT(number(rows[ordinary].at("surface_temp_installed")), limit);
    EXPECT_GT(number(rows[limited].at("order_mm")), number(rows[ordinary].at("order_mm")));
    EXPECT_LE(number(rows[limited].at("surface_temp_installed")), limit);
    EXPECT_EQ(rows[limited].at("check").rfind("выполняется", 0), 0u) << rows[limited].at("check");
  }
  EXPECT_EQ(rows[3].at("order_mm"), rows[2].at("order_mm"));
  EXPECT_EQ(rows[7].at("check"), rows[8].at("check"));
  EXPECT_EQ(rows[7].at("thickness_mm"), rows[8].at("thickness_mm"));

  // The window's range for a limit holds in a list too.
  const auto refused = RunList(header + "1;1;1;0;20;108;150;;10;\n");
  EXPECT_EQ(refused[0].at("error"), "column 't_limit_indoor_hot': '10' is outside 20 to 100");
}

// The reason the list window shows for the first data row of the list, in Russian.
std::string RussianReason(const std::string& list) {
  LineReader lines(list);
  CsvReader reader(lines);
  InputRecord header;
  InputRecord record;
  BatchHeader parsed;
  if (!reader.Next(header) || !reader.Next(record) || !ReadBatchHeader(header, "", parsed).Empty())
    return "?";
  RowCalculation row;
  CalculateRow(parsed, record, nullptr, row);
  return row.errorRussian;
}

// Cells the list cannot take mark the row and name the column; the row is not computed. The
// list window says the same in Russian.
TEST(DesignColumnsRefused, CellsThatCannotBeTaken) {
  struct Refusal {
    const char* cells;
    const char* error;
    const char* russian;
  };
  const Refusal refusals[] = {
      {"1;1;0;0;20;108;350;СП;;;;;;;", "column 'norms': 'СП' is not snip or sp61",
       "столбец 'norms': 'СП' — не snip и не sp61"},
      // The ranges are the window's settings' (K_c 1 to 3, K 1 to 2, stock 5 to 500 mm).
      {"1;1;0;0;20;108;350;;;;;0,9;;;", "column 'kc': '0,9' is outside 1 to 3",
       "столбец 'kc': '0,9' — вне пределов от 1 до 3"},
      {"1;1;0;0;20;108;350;sp61;0;;;;;;", "column 'k_supports': '0' is outside 1 to 2",
       "столбец 'k_supports': '0' — вне пределов от 1 до 2"},
      {"1;1;0;0;20;108;350;;;;;;60 50;;",
       "column 'stock_mm': '60 50' is not 1 to 30 rising thicknesses of 5 to 500 mm between blanks",
       "столбец 'stock_mm': '60 50' — не от 1 до 30 возрастающих толщин от 5 до 500 мм через пробел"},
      {"1;1;0;0;20;108;350;;;;;;40 x;;",
       "column 'stock_mm': '40 x' is not 1 to 30 rising thicknesses of 5 to 500 mm between blanks",
       "столбец 'stock_mm': '40 x' — не от 1 до 30 возрастающих толщин от 5 до 500 мм через пробел"},
      {"1;1;0;0;20;108;350;;;;;;;-1;", "column 'length_m': '-1' is below 0",
       "столбец 'length_m': '-1' — меньше 0"},
      // Once a material of 308 digits and an empty cladding, without an error.
      {"1;1;0;0;20;108;350;;;;;;;1,7e308;",
       "column 'length_m': '1,7e308' is above 1000000, more than a row of a list is",
       "столбец 'length_m': '1,7e308' — больше 1000000, такой строки списка не бывает"},
      {"1;0;0;0;20;;350;;;;;;;;1000001",
       "column 'area_m2': '1000001' is above 1000000, more than a row of a list is",
       "столбец 'area_m2': '1000001' — больше 1000000, такой строки списка не бывает"},
      // Once one stock thickness of 40,5 mm, while '40, 50' is two.
      {"1;1;0;0;20;108;350;;;;;;40,50;;",
       "column 'stock_mm': '40,50' reads two ways: write thicknesses between blanks (40 50), a fraction with "
       "a point "
       "(40.5)",
       "столбец 'stock_mm': '40,50' — читается двояко: толщины пишутся через пробел (40 50), дробная — с "
       "точкой "
       "(40.5)"},
      {"1;1;0;0;20;108;350;;;;abc;;;;", "column 'alpha': 'abc' is not a number",
       "столбец 'alpha': 'abc' — не число"},
      {"1;1;0;0;20;108;350;;;;;;;;;x", "16 cells, the header has 15", "ячеек: 16, столбцов в заголовке: 15"},
      {"9;1;0;0;20;108;350;;;;;;;;", "column 'mode': '9' is not 1..5", "столбец 'mode': '9' — не режим 1–5"},
      // SP 61's coefficients in a row sized to SNiP were once passed over without a word.
      {"1;1;0;0;20;108;350;;1,15;;;;;;",
       "column 'k_supports': '1,15' counts with norms sp61 only, and the row is sized to snip",
       "столбец 'k_supports': '1,15' — учитывается только с нормами sp61, а строка считается по snip"},
      {"1;1;0;0;20;108;350;snip;;1,1;;;;;",
       "column 'k_region': '1,1' counts with norms sp61 only, and the row is sized to snip",
       "столбец 'k_region': '1,1' — учитывается только с нормами sp61, а строка считается по snip"},
      {"5;;;0;;;;snip;;;12;;;;",
       "column 'alpha': '12' counts with norms sp61 only, and the row is sized to snip",
       "столбец 'alpha': '12' — учитывается только с нормами sp61, а строка считается по snip"},
      {"1;2;0;0;20;108;350;;;;;;;;", "column 'pipe': '2' is not 0 or 1", "столбец 'pipe': '2' — не 0 и не 1"},
  };
  for (const Refusal& refusal : refusals) {
    SCOPED_TRACE(refusal.cells);
    std::string diagnostics;
    const auto rows = RunList(std::string(kHeader) + refusal.cells + "\n", &diagnostics);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].at("error"), refusal.error);
    EXPECT_EQ(rows[0].at("result"), "");
    EXPECT_EQ(rows[0].at("layers"), "");
    EXPECT_EQ(diagnostics, std::string("line 2: ") + refusal.error + "\n");
    EXPECT_EQ(RussianReason(std::string(kHeader) + refusal.cells + "\n"), refusal.russian);
  }
}

// A calculation the method refuses orders and checks nothing; a layer that is not needed orders
// nothing and says so; the channel is checked at its installed layer.
TEST(DesignColumnsRefused, RefusedNothingToOrderAndNotChecked) {
  const auto rows = RunList(std::string(kHeader) +
                        "1;1;0;0;20;108;10;sp61;;;;;;;\n"
                        "2;1;1;;20;57;5;;;;;;;;\n"
                        "5;;;0;;;;;;;;;;;\n");
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].at("error"), "");
  EXPECT_NE(rows[0].at("messages"), "");
  EXPECT_EQ(rows[0].at("thickness_mm"), "");
  EXPECT_EQ(rows[0].at("layers"), "");
  EXPECT_EQ(rows[0].at("check"), "");

  EXPECT_EQ(rows[1].at("thickness_mm"), "-2,1");
  EXPECT_EQ(rows[1].at("layers"), "");
  EXPECT_EQ(rows[1].at("check").rfind("Изоляция по этому условию не нужна: заказывать нечего; ", 0), 0u)
      << rows[1].at("check");

  EXPECT_EQ(rows[2].at("norm_base"), "СНиП 2.04.14-88");
  EXPECT_NE(rows[2].at("layers"), "");
  // The default channel, 0,555 m wide, is too narrow for the pair: the check says so too.
  EXPECT_EQ(rows[2].at("check"), "выполняется, ширина канала недостаточна");
}

// Through lavior-calc itself: the workbook holds the design columns as numbers, the explanation
// has the order and the check of the row, and the norms are found beside the program.
TEST(DesignColumnsFiles, WorkbookAndExplanation) {
  TempFolder folder;
  WriteFile(folder.path() / "in.csv", std::string(kHeader) + kCases[0].cells + "\n");
  const auto xlsx = folder.path() / "out.xlsx";
  const auto explain = folder.path() / "out.jsonl";
  const CommandResult result = RunCalc(
      (folder.path() / "in.csv").string() + " -o " + xlsx.string() + " --explain " + explain.string(), folder);
  ASSERT_EQ(result.exitCode, 0) << result.err;
  const auto sheet = ReadWorkbook(xlsx);
  ASSERT_EQ(sheet.size(), 2u);
  std::map<std::string, SheetCell> row;
  for (std::size_t c = 0; c < sheet[0].size(); ++c) row[sheet[0][c].text] = sheet[1].at(c);
  EXPECT_EQ(row.at("norm_base").text, "СП 61.13330.2012");
  EXPECT_FALSE(row.at("norm_base").isNumber);
  for (const char* numeric : {"k_supports", "alpha_used", "layers", "order_mm", "installed_mm", "material_m3",
                              "cladding_m2", "q_installed", "surface_temp_installed"}) {
    EXPECT_TRUE(row.at(numeric).isNumber) << numeric;
  }
  // Layers of two stock thicknesses are one text: each layer, the outermost first.
  EXPECT_FALSE(row.at("layer_mm").isNumber);
  EXPECT_EQ(row.at("layer_mm").text, "120+50");
  EXPECT_EQ(row.at("layers").text, "2");
  EXPECT_EQ(row.at("check").text, "выполняется");

  const nlohmann::json line = nlohmann::json::parse(ReadFile(explain));
  EXPECT_EQ(line.at("order").at("layers"), 2);
  EXPECT_EQ(line.at("check").at("status"), "holds");
  EXPECT_TRUE(line.contains("norm_base")) << line.dump().substr(0, 400);
}

}  // namespace

namespace {

// A list lavior-calc wrote is read again: its result columns (`norm` is one letter from `norms`)
// are carried, not taken as misspelt inputs, and the rows compute as before.
TEST(DesignColumnsFiles, AListWrittenByLaviorCalcReadsAgain) {
  const std::string first = RunBatchOnText("mode;pipe;coolant_temp\n1;1;350\n").output;
  const BatchTextRun again = RunBatchOnText(first);
  EXPECT_EQ(again.diagnostics, "");
  ASSERT_EQ(OutputRows(again.output).size(), 1u);
  EXPECT_EQ(OutputRows(again.output)[0].at("thickness_mm"), "93,7");
}

}  // namespace

namespace {

// A list written as a workbook with every result column reads again, and each row computes as
// it did from the list (the 100 000-row workbook, some 100 MiB of sheet, is bench/batch_bench's
// WorkbookRoundTrip).
TEST(DesignColumnsFiles, AWorkbookOfResultsReadsAgain) {
  TempFolder folder;
  std::string list = "mode;pipe;indoor;long_service;air_temp;pipe_diameter_mm;coolant_temp;channel_pipe_mm;"
                     "supply_temp;section\n";
  for (int row = 0; row < 300; ++row) {
    list += row % 3 == 0   ? "1;1;0;0;20;108;350;;;Цех 1\n"
            : row % 3 == 1 ? "1;0;1;1;20;;150;;;Цех 2\n"
                           : "5;;;0;;;;530;110;Цех 3\n";
  }
  WriteFile(folder.path() / "in.csv", list);
  const fs::path first = folder.path() / "first.xlsx";
  ASSERT_EQ(RunCalc((folder.path() / "in.csv").string() + " -o " + first.string(), folder).exitCode, 0);
  const BatchTextRun direct = RunBatchOnText(list);
  const CommandResult again = RunCalc(first.string() + " -o " + (folder.path() / "again.csv").string(), folder);
  EXPECT_EQ(again.exitCode, 0) << again.err;
  const auto expected = OutputRows(direct.output);
  const auto read = OutputRows(ReadFile(folder.path() / "again.csv"));
  ASSERT_EQ(read.size(), 300u);
  for (std::size_t row = 0; row < read.size(); ++row) {
    for (const char* column : {"thickness_mm", "q_supply", "material_m3", "result", "section"}) {
      EXPECT_EQ(read[row].at(column), expected[row].at(column)) << "row " << row + 1 << ", " << column;
    }
  }
}

}  // namespace
