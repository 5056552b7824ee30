// Over a grid of ordinary rows of modes 1 and 5, under both norm bases and several products, the
// product ordered passes its own check at its installed thickness: an engineer never has to go up a
// stock size by hand.
#include <gtest/gtest.h>

#include <array>
#include <sstream>
#include <vector>

#include "engine/calculate.h"
#include "engine/design.h"
#include "engine/sp61_norms.h"

namespace {

const Sp61Norms& ShippedNorms() {
  static const Sp61Norms norms = LoadSp61Norms(LAVIOR_NORMS_DIR, "");
  return norms;
}

struct Product {
  double compaction;
  bool equalLayers;
};
constexpr std::array<Product, 3> kProducts = {{{1.2, false}, {1.2, true}, {1.5, false}}};
constexpr std::array<NormBase, 2> kBases = {NormBase::SnipBuiltIn, NormBase::Sp61};

// How many rows of the grid ordered a product, and the ones whose order failed its own check.
struct Sweep {
  int ordered = 0;
  std::vector<std::string> failing;

  void Add(const CalcInputs& inputs, const Product& product, const std::string& row) {
    const ProductSettings settings{product.compaction, kDefaultStockThicknessesMm, product.equalLayers};
    const Design design = DesignFor(inputs, settings, 1.0);
    if (!design.order.Ordered()) return;
    ++ordered;
    if (design.check.status == CheckStatus::Fails) failing.push_back(row);
  }
};

TEST(OrderSweep, NoOrderedProductFailsItsOwnCheck) {
  Sweep sweep;
  // Mode 1: pipes from DN 15 to DN 1000 and flat surfaces, indoors and outdoors, coolant 50 to
  // 500 °C over air of −30 to +20 °C.
  constexpr std::array<double, 12> kDiameters = {0.018, 0.032, 0.057, 0.089, 0.108, 0.133,
                                                 0.219, 0.273, 0.377, 0.530, 0.720, 1.020};
  constexpr std::array<double, 8> kCoolant = {50, 95, 150, 200, 260, 350, 420, 500};
  constexpr std::array<double, 3> kAir = {-30, -5, 20};
  for (NormBase base : kBases) {
    for (const Product& product : kProducts) {
      for (double air : kAir) {
        for (double coolant : kCoolant) {
          for (Location location : {Location::Outdoors, Location::Indoors}) {
            for (Service service : {Service::UpTo5000Hours, Service::Over5000Hours}) {
              for (std::size_t d = 0; d <= kDiameters.size(); ++d) {
                NormLossInputs in;
                in.airTemp = air;
                in.coolantTemp = coolant;
                in.location = location;
                in.service = service;
                in.surface = d < kDiameters.size() ? Surface::Pipe : Surface::Flat;
                in.pipeDiameter = d < kDiameters.size() ? kDiameters[d] : 0.0;
                in.norms = {.base = base, .sp61Tables = &ShippedNorms()};
                std::ostringstream row;
                row << "mode 1, base " << static_cast<int>(base) << ", K_c " << product.compaction
                    << (product.equalLayers ? " equal" : "") << ", d " << in.pipeDiameter << ", " << coolant
                    << " °C in " << air << " °C, indoor " << (location == Location::Indoors) << ", long "
                    << (service == Service::Over5000Hours);
                sweep.Add(in, product, row.str());
              }
            }
          }
        }
      }
    }
  }
  // Mode 5: pairs from DN 32 to DN 1000 at 65 to 110 °C, both regimes of hours.
  constexpr std::array<double, 8> kPairs = {0.038, 0.057, 0.108, 0.159, 0.219, 0.325, 0.530, 1.020};
  for (NormBase base : kBases) {
    for (const Product& product : kProducts) {
      for (double supply : {65.0, 80.0, 90.0, 100.0, 110.0}) {
        for (Service service : {Service::UpTo5000Hours, Service::Over5000Hours}) {
          for (double pipe : kPairs) {
            ChannelInputs in;
            in.groundTemp = 5.0;
            in.groundLambda = 1.74;
            in.channelDepth = 1.5 + pipe;
            in.channelHeight = 0.6 + pipe;
            in.channelWidth = 1.2 + 2.0 * pipe;
            in.pipeDiameter = pipe;
            in.supplyTemp = supply;
            in.returnTemp = 50.0;
            in.service = service;
            in.norms = {.base = base, .sp61Tables = &ShippedNorms()};
            std::ostringstream row;
            row << "mode 5, base " << static_cast<int>(base) << ", K_c " << product.compaction
                << (product.equalLayers ? " equal" : "") << ", d " << pipe << ", " << supply << " °C, long "
                << (service == Service::Over5000Hours);
            sweep.Add(in, product, row.str());
          }
        }
      }
    }
  }
  EXPECT_GE(sweep.ordered, 5000);
  EXPECT_TRUE(sweep.failing.empty()) << sweep.failing.size()
                                     << " orders fail their check, the first: " << sweep.failing.front();
}

// The row the check once failed by a hair: 219 mm outdoors at 150 °C in air of −5 °C, built-in
// norms, up to 5000 h. δ = 66,682 mm, ·1,2 = 80,018 → 80,0 mm; 80 mm fits to 66,667 mm, a little
// less than calculated, and lets 89,049 W/m through (λ settled fully) against the norm 89: the next
// stock, 90 mm, fitted 75 mm, holds (q = 81,28 W/m), and the order says it was sent up from 80 mm.
TEST(OrderSweep, AnOrderAHairShortGoesUpAStockSize) {
  NormLossInputs in;
  in.airTemp = -5.0;
  in.pipeDiameter = 0.219;
  in.coolantTemp = 150.0;
  in.surface = Surface::Pipe;
  const Design design = DesignFor(in);
  ASSERT_TRUE(design.order.Ordered());
  EXPECT_NEAR(design.order.thicknessMm, 66.682, 0.001);
  EXPECT_EQ(design.order.roundedMm, 80.0);
  EXPECT_EQ(design.order.orderedMm, 90.0);
  EXPECT_EQ(design.order.firstChoiceMm, 80.0);
  EXPECT_EQ(design.check.status, CheckStatus::Holds);
  EXPECT_NEAR(*design.check.heatFlux, 81.3, 0.05);

  // At 80 mm the check fails, and by more than the digits it prints.
  const InstalledCheck at80 = CheckInstalled(in, design.outcome, 0.080 / 1.2);
  EXPECT_EQ(at80.status, CheckStatus::Fails);
  EXPECT_NEAR(*at80.heatFlux, 89.049, 0.001);
}

// Two figures that print alike hold: the check never shows «q = 25,772 > 25,772». The README's
// pipe, 108 mm at 350 °C with 100 mm fitted, lets q = 140,28222 W/m through (installed_check_test);
// held against a norm a few ten-thousandths below it, q and the norm print alike to three decimals
// or they do not.
TEST(OrderSweep, FiguresThatPrintAlikeHold) {
  NormLossInputs in;
  in.airTemp = 20.0;
  in.pipeDiameter = 0.108;
  in.coolantTemp = 350.0;
  in.surface = Surface::Pipe;
  CalcOutcome outcome = Calculate(in);
  const double flux = *CheckInstalled(in, outcome, 0.10).heatFlux;
  ASSERT_NEAR(flux, 140.28222, 0.00001);
  *outcome.normFlux = 140.2816;  // "140,282": q is above it, but not to the digits shown
  const InstalledCheck alike = CheckInstalled(in, outcome, 0.10);
  EXPECT_GT(*alike.heatFlux, alike.limit);
  EXPECT_EQ(alike.status, CheckStatus::Holds);
  *outcome.normFlux = 140.2814;  // "140,281": the digits show q above it
  EXPECT_EQ(CheckInstalled(in, outcome, 0.10).status, CheckStatus::Fails);
}

}  // namespace
