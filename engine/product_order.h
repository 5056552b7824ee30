#pragma once

#include <array>
#include <span>

#include "calc_inputs.h"
#include "stock_choice.h"

// What to order for a calculated layer of mats: the product's stock thicknesses (in layers above
// the largest), the thickness it settles to when fitted, and the material and covering it takes,
// for one pipe or for each pipe of a pair that takes the same layer.

// Defaults until the maker's data sheet says otherwise: stitched mineral-wool mats, 40 to 120 mm
// in steps of 10 mm, compacted by 1.2 when fitted.
inline constexpr double kDefaultCompaction = 1.2;
inline constexpr std::array<double, 9> kDefaultStockThicknessesMm = {40, 50, 60, 70, 80, 90, 100, 110, 120};

// More layers than this are no product to order (the inputs are wrong); the bound also keeps the
// count a small whole number whatever thickness a calculation gives.
inline constexpr int kMaxLayers = 100;

struct ProductSettings {
  double compaction = kDefaultCompaction;  // K_c: thickness as delivered over thickness as fitted
  // Rising; the caller keeps a list of its own alive while the order is made.
  std::span<const double> stockThicknessesMm = kDefaultStockThicknessesMm;
  // Every layer of one stock thickness, instead of the combination with the least total.
  bool equalLayers = false;
};

enum class OrderStatus {
  Ordered,
  NothingToOrder,  // the layer is zero, negative or no number: no insulation is needed
  Refused          // the product settings or the run cannot be used; message says why
};

// One kind of stock in an order with the material it takes, per metre of pipe (or m² of flat
// surface, for one pipe) and for the whole run.
struct OrderedStock {
  double thicknessMm = 0.0;
  int count = 0;
  double materialPerUnit = 0.0;  // m³ as delivered
  double material = 0.0;         // m³ for the run, every pipe
};

// The order, step by step: δ·K_c, rounded to 0,1 mm, up to the stock; the layers; the fitted
// thickness; the material as delivered and the covering, per metre of pipe (or m² of flat
// surface) and for the run. Where nothing is ordered the steps after the status are zero.
struct ProductOrder {
  OrderStatus status = OrderStatus::NothingToOrder;
  const char* message = nullptr;    // why nothing is ordered, or why the order is refused
  Surface surface = Surface::Pipe;  // per metre of pipe, or per m² of flat surface
  int pipes = 1;                    // pipes that take the layer: two in a heating channel

  double thicknessMm = 0.0;  // δ as calculated
  double compaction = 0.0;   // K_c
  double requiredMm = 0.0;   // δ·K_c
  double roundedMm = 0.0;    // δ·K_c to 0,1 mm, which is rounded up to the stock
  int layers = 0;            // 1 up to the largest stock thickness
  // The kinds of stock, thickest (outermost) first; one kind when every layer is alike.
  FixedList<OrderedStock, kMaxStockKinds> stock;
  double orderedMm = 0.0;        // the layers' stock thicknesses added up
  double installedMm = 0.0;      // ordered / K_c, the layer as fitted
  double firstChoiceMm = 0.0;    // the stock first chosen, when the check sent the order up from it
  double materialPerUnit = 0.0;  // m³ as delivered per metre of pipe, or per m² of flat surface
  double claddingPerUnit = 0.0;  // m² of covering per metre of pipe, or per m²
  double run = 0.0;              // m of pipe, or m² of flat surface
  double material = 0.0;         // m³ for the run, every pipe
  double cladding = 0.0;         // m² for the run, every pipe

  bool Ordered() const { return status == OrderStatus::Ordered; }
  bool SteppedUp() const { return firstChoiceMm > 0.0; }
  bool EqualLayers() const { return stock.count == 1; }
  double InstalledThickness() const { return installedMm / 1000.0; }  // m
};

// thickness: the layer a mode gives, m; pipeDiameter: the bare pipe's outer diameter, m (unused
// for a flat surface); run: the pipe's length, m, or the surface's area, m²; pipes: how many pipes
// of that length take the layer.
ProductOrder OrderProduct(double thickness, Surface surface, double pipeDiameter, double run,
                          const ProductSettings& settings = {}, int pipes = 1);

// Replaces an order by the next thicker choice of stock (the least total above it, with more
// layers when the same number cannot give more); false, leaving the order as it was, when no such
// choice stays within kMaxLayers.
bool OrderThicker(ProductOrder& order, double pipeDiameter, const ProductSettings& settings);
