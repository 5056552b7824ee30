// The product to order for a calculated layer: δ·K_c rounded to 0,1 mm, then up to the stock
// thicknesses, in layers above the largest; what it fits to, and the material and covering.
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include <string>

#include "engine/product_order.h"
#include "engine/refusals.h"

namespace {

// "120+50": each layer of the order, the outermost first.
std::string LayersOf(const ProductOrder& order) {
  std::string text;
  for (const OrderedStock& kind : order.stock) {
    for (int layer = 0; layer < kind.count; ++layer) {
      if (!text.empty()) text += '+';
      text += std::to_string(static_cast<int>(kind.thicknessMm));
    }
  }
  return text;
}

struct OrderCase {
  const char* name;
  double thicknessMm;
  Surface surface;
  double pipeDiameter;  // m
  double run;           // m or m²
  double compaction;
  std::span<const double> stockMm;
  bool equalLayers;
  double roundedMm;
  int layers;
  const char* stock;  // each layer's stock thickness, the outermost first
  double installedMm;
  double materialPerUnit;  // m³/m or m³/m², ±1e-6
  double claddingPerUnit;  // m²/m or m²/m², ±1e-5
};

constexpr std::array<double, 3> kUserStock = {50, 80, 100};

// Hand calculations with the defaults K_c = 1,2 and stock 40…120 mm in steps of 10 unless the
// row says otherwise; π as the method rounds it. Pipe: V = π(d + δ_i)δ_i·K_c, cladding π(d + 2δ_i);
// flat: V = δ_o, cladding 1 m² per m².
const OrderCase kCases[] = {
    // 50 × 1,2 = 60,0: exactly a stock thickness, one layer of 60; δ_i = 60/1,2 = 50 mm;
    // V = π·0,158·0,050·1,2 = 0,029782 m³/m; cladding π·0,208 = 0,65345 m²/m.
    {"OnAStockThickness", 50.0, Surface::Pipe, 0.108, 25.0, 1.2, kDefaultStockThicknessesMm, false, 60.0, 1,
     "60", 50.0, 0.029782, 0.65345},
    // 50,04 × 1,2 = 60,048, to 0,1 mm 60,0: still the stock 60, not one step up.
    {"JustAboveButRoundsOntoIt", 50.04, Surface::Pipe, 0.108, 25.0, 1.2, kDefaultStockThicknessesMm, false,
     60.0, 1, "60", 50.0, 0.029782, 0.65345},
    // 50,05 × 1,2 = 60,06, to 0,1 mm 60,1: up to 70; δ_i = 70/1,2 = 58,333 mm;
    // V = π·(0,108 + 0,058333)·0,058333·1,2 = 0,036579 m³/m; cladding π·0,224667 = 0,70581 m²/m.
    {"JustAboveAStockThickness", 50.05, Surface::Pipe, 0.108, 25.0, 1.2, kDefaultStockThicknessesMm, false,
     60.1, 1, "70", 58.3333, 0.036579, 0.70581},
    // SP 61's 108 mm pipe outdoors, 138,45 mm × 1,2 = 166,14 → 166,1 > 120: two layers; the least
    // total of two stock thicknesses ≥ 166,1 is 170 = 120 + 50 (2 × 90 = 180 would over-order 10 mm);
    // δ_i = 170/1,2 = 141,667 mm; V = π·(0,108 + 0,141667)·0,141667·1,2 = 0,133340 m³/m;
    // cladding π·(0,108 + 0,283333) = 1,22941 m²/m.
    {"TwoLayersOfDifferentStock", 138.45, Surface::Pipe, 0.108, 100.0, 1.2, kDefaultStockThicknessesMm, false,
     166.1, 2, "120+50", 141.6667, 0.133340, 1.22941},
    // The same with equal layers chosen: the thinnest s with 2s ≥ 166,1 is 90 → 2 × 90 = 180,
    // δ_i = 150 mm; V = π·0,258·0,150·1,2 = 0,145896 m³/m; cladding π·0,408 = 1,28177 m²/m.
    {"TwoEqualLayers", 138.45, Surface::Pipe, 0.108, 100.0, 1.2, kDefaultStockThicknessesMm, true, 166.1, 2,
     "90+90", 150.0, 0.145896, 1.28177},
    // 200 × 1,2 = 240 = 2 × 120 exactly: two layers of the largest, δ_i = 200 mm;
    // V = π·0,525·0,200·1,2 = 0,395841 m³/m; cladding π·0,725 = 2,27765 m²/m.
    {"TwoLargestLayersExactly", 200.0, Surface::Pipe, 0.325, 10.0, 1.2, kDefaultStockThicknessesMm, false,
     240.0, 2, "120+120", 200.0, 0.395841, 2.27765},
    // 210 × 1,2 = 252 > 2 × 120: three layers. Totals ≥ 252 of three stock thicknesses start at
    // 260; of those with two kinds of stock (120+70+70, 110+110+40, 100+80+80, 90+90+80, …) the one
    // with the thickest mats, 120 + 70 + 70; δ_i = 216,667 mm;
    // V = π·(0,325 + 0,216667)·0,216667·1,2 = 0,442441 m³/m; cladding π·0,758333 = 2,38237 m²/m.
    {"ThreeLayersOfTwoKinds", 210.0, Surface::Pipe, 0.325, 10.0, 1.2, kDefaultStockThicknessesMm, false,
     252.0, 3, "120+70+70", 216.6667, 0.442441, 2.38237},
    // Equal layers: 3s ≥ 252 gives 90 → 270, δ_i = 225 mm; V = π·0,550·0,225·1,2 = 0,466527 m³/m;
    // cladding π·0,775 = 2,43473 m²/m.
    {"ThreeEqualLayers", 210.0, Surface::Pipe, 0.325, 10.0, 1.2, kDefaultStockThicknessesMm, true, 252.0, 3,
     "90+90+90", 225.0, 0.466527, 2.43473},
    // SP 61's flat surface outdoors, 60,37 × 1,2 = 72,444 → 72,4 → 80; δ_i = 66,667 mm;
    // V = δ_o = 0,080 m³/m², cladding 1 m²/m².
    {"FlatSurface", 60.37, Surface::Flat, 0.0, 12.5, 1.2, kDefaultStockThicknessesMm, false, 72.4, 1, "80",
     66.6667, 0.080, 1.0},
    // The user's product: rigid, K_c = 1, stock 50, 80, 100. The built-in 93,7 mm → 100, δ_i = 100 mm;
    // V = π·0,208·0,100 = 0,065345 m³/m; cladding π·0,308 = 0,96761 m²/m.
    {"UserProduct", 93.7, Surface::Pipe, 0.108, 1.0, 1.0, kUserStock, false, 93.7, 1, "100", 100.0, 0.065345,
     0.96761},
};

class Order : public testing::TestWithParam<OrderCase> {};

TEST_P(Order, HandCalculation) {
  const OrderCase& c = GetParam();
  const ProductOrder order = OrderProduct(c.thicknessMm / 1000.0, c.surface, c.pipeDiameter, c.run,
                                          {c.compaction, c.stockMm, c.equalLayers});
  ASSERT_EQ(order.status, OrderStatus::Ordered);
  EXPECT_EQ(order.message, nullptr);
  EXPECT_DOUBLE_EQ(order.requiredMm, c.thicknessMm * c.compaction);
  EXPECT_DOUBLE_EQ(order.roundedMm, c.roundedMm);
  EXPECT_EQ(order.layers, c.layers);
  EXPECT_EQ(LayersOf(order), c.stock);
  EXPECT_NEAR(order.installedMm, c.installedMm, 1e-4);
  EXPECT_NEAR(order.materialPerUnit, c.materialPerUnit, 1e-6);
  EXPECT_NEAR(order.claddingPerUnit, c.claddingPerUnit, 1e-5);
  // For the run: per unit times the length or area.
  EXPECT_DOUBLE_EQ(order.material, order.materialPerUnit * c.run);
  EXPECT_DOUBLE_EQ(order.cladding, order.claddingPerUnit * c.run);
}

INSTANTIATE_TEST_SUITE_P(Products, Order, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<OrderCase>& info) { return info.param.name; });

// A negative thickness (mode 1 with the air hotter than needed), zero, or no number: no
// insulation is needed, and the order says so instead of ordering the thinnest mat.
TEST(OrderNothing, ZeroNegativeOrNoNumber) {
  for (double thickness : {-0.012, 0.0, 0.00004 /* 0,048 mm → 0,0 */, std::nan("")}) {
    SCOPED_TRACE(thickness);
    const ProductOrder order = OrderProduct(thickness, Surface::Pipe, 0.108, 25.0);
    EXPECT_EQ(order.status, OrderStatus::NothingToOrder);
    EXPECT_STREQ(order.message, RefusalText(Refusal::NothingToOrder));
    EXPECT_EQ(order.layers, 0);
    EXPECT_EQ(order.orderedMm, 0.0);
    EXPECT_EQ(order.material, 0.0);
    EXPECT_EQ(order.cladding, 0.0);
  }
}

TEST(OrderRefused, SettingsThatCannotBeUsed) {
  const std::array<double, 3> notRising = {40, 60, 50};
  const std::array<double, 2> withZero = {0, 60};
  struct RefusedCase {
    ProductSettings settings;
    double run;
    const char* message;
  };
  const RefusedCase refusals[] = {
      {{0.9, kDefaultStockThicknessesMm}, 1.0, RefusalText(Refusal::CompactionBelowOne)},
      {{1.2, notRising}, 1.0, RefusalText(Refusal::StockNotRising)},
      {{1.2, withZero}, 1.0, RefusalText(Refusal::StockNotRising)},
      {{1.2, {}}, 1.0, RefusalText(Refusal::StockNotRising)},
      {{}, -3.0, RefusalText(Refusal::RunNegative)},
  };
  for (const RefusedCase& refusal : refusals) {
    SCOPED_TRACE(refusal.message);
    const ProductOrder order = OrderProduct(0.05, Surface::Pipe, 0.108, refusal.run, refusal.settings);
    EXPECT_EQ(order.status, OrderStatus::Refused);
    EXPECT_STREQ(order.message, refusal.message);
    EXPECT_EQ(order.layers, 0);
  }
}

// The most layers an order takes: 100 layers of the largest stock, 100 × 120 = 12000 mm as
// ordered, is δ = 12000/1,2 = 10000 mm; a hair more, or a thickness no product reaches (a
// calculation on wild inputs gives such), is refused instead of counting layers without end.
TEST(OrderRefused, MoreLayersThanTheBound) {
  const ProductOrder most = OrderProduct(10.0, Surface::Flat, 0.0, 1.0);
  EXPECT_EQ(most.status, OrderStatus::Ordered);
  EXPECT_EQ(most.layers, kMaxLayers);
  EXPECT_EQ(most.orderedMm, 12000.0);
  EXPECT_EQ(most.stock.count, 1);
  for (double thickness : {10.0001, 1e9, 1e300}) {
    SCOPED_TRACE(thickness);
    const ProductOrder order = OrderProduct(thickness, Surface::Pipe, 0.108, 1.0);
    EXPECT_EQ(order.status, OrderStatus::Refused);
    EXPECT_STREQ(order.message, RefusalText(Refusal::TooManyLayers));
    EXPECT_EQ(order.layers, 0);
  }
}

}  // namespace
