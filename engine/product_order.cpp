#include "product_order.h"

#include <cmath>

#include "refusals.h"
#include "rounded_pi.h"

namespace {

constexpr double kMillimetresPerMetre = 1000.0;

bool UsableStock(std::span<const double> stockMm) {
  if (stockMm.empty()) return false;
  double previous = 0.0;
  for (double thickness : stockMm) {
    if (!(thickness > previous) || !std::isfinite(thickness)) return false;
    previous = thickness;
  }
  return true;
}

// The fewest layers whose largest stock reaches the thickness.
int FewestLayers(std::span<const double> stockMm, double neededMm) {
  int layers = static_cast<int>(std::ceil(neededMm / stockMm.back()));
  if (layers < 1) layers = 1;
  if (layers * stockMm.back() < neededMm) ++layers;  // the quotient was rounded down
  return layers;
}

// Chooses the stock for the layers and works out what it fits to and the material it takes. A
// pipe's mats are rings, thinnest inside: each kind's material is the ring it fills.
void FillStock(ProductOrder& order, int layers, double neededMm, double pipeDiameter,
               const ProductSettings& settings) {
  const StockChoice choice = ChooseStock(settings.stockThicknessesMm, layers, neededMm, settings.equalLayers);
  const double compaction = settings.compaction;
  order.layers = layers;
  order.orderedMm = choice.totalMm;
  order.installedMm = order.orderedMm / compaction;
  order.stock.Clear();
  for (const StockLayers& kind : choice.kinds) order.stock.Add({kind.thicknessMm, kind.count, 0.0, 0.0});

  const double installed = order.installedMm / kMillimetresPerMetre;
  const double run = order.run * order.pipes;
  if (order.surface == Surface::Pipe) {
    // The fitted ring from d to d + 2δ_i, delivered K_c times as thick.
    order.materialPerUnit = kPi * (pipeDiameter + installed) * installed * compaction;
    order.claddingPerUnit = kPi * (pipeDiameter + 2.0 * installed);
  } else {
    order.materialPerUnit = order.orderedMm / kMillimetresPerMetre;
    order.claddingPerUnit = 1.0;
  }
  order.material = order.materialPerUnit * run;
  order.cladding = order.claddingPerUnit * run;

  if (order.stock.count == 1) {
    OrderedStock& only = order.stock.items[0];
    only.materialPerUnit = order.materialPerUnit;
    only.material = order.material;
    return;
  }
  double inner = pipeDiameter;
  for (int k = order.stock.count - 1; k >= 0; --k) {
    OrderedStock& kind = order.stock.items[static_cast<std::size_t>(k)];
    const double fitted = kind.count * kind.thicknessMm / compaction / kMillimetresPerMetre;
    kind.materialPerUnit = order.surface == Surface::Pipe
                               ? kPi * (inner + fitted) * fitted * compaction
                               : kind.count * kind.thicknessMm / kMillimetresPerMetre;
    kind.material = kind.materialPerUnit * run;
    inner += 2.0 * fitted;
  }
}

}  // namespace

ProductOrder OrderProduct(double thickness, Surface surface, double pipeDiameter, double run,
                          const ProductSettings& settings, int pipes) {
  ProductOrder order;
  order.pipes = pipes;
  order.compaction = settings.compaction;
  order.surface = surface;
  order.run = run;
  if (!(settings.compaction >= LowestAllowed(Refusal::CompactionBelowOne)) ||
      !std::isfinite(settings.compaction)) {
    order.status = OrderStatus::Refused;
    order.message = RefusalText(Refusal::CompactionBelowOne);
    return order;
  }
  if (!UsableStock(settings.stockThicknessesMm)) {
    order.status = OrderStatus::Refused;
    order.message = RefusalText(Refusal::StockNotRising);
    return order;
  }
  if (!(run >= 0.0) || !std::isfinite(run)) {
    order.status = OrderStatus::Refused;
    order.message = RefusalText(Refusal::RunNegative);
    return order;
  }
  order.thicknessMm = thickness * kMillimetresPerMetre;
  order.requiredMm = order.thicknessMm * settings.compaction;
  // Rounded to 0,1 mm first, so that a product like 50 × 1,2 lands on the stock 60 and is not
  // sent one step up by the last bit.
  order.roundedMm = std::round(order.requiredMm * 10.0) / 10.0;
  if (!(order.roundedMm > 0.0) || !std::isfinite(order.roundedMm)) {
    order.status = OrderStatus::NothingToOrder;
    order.message = RefusalText(Refusal::NothingToOrder);
    order.roundedMm = 0.0;
    return order;
  }

  const std::span<const double> stock = settings.stockThicknessesMm;
  if (!(order.roundedMm <= kMaxLayers * stock.back())) {
    order.status = OrderStatus::Refused;
    order.message = RefusalText(Refusal::TooManyLayers);
    return order;
  }
  order.status = OrderStatus::Ordered;
  FillStock(order, FewestLayers(stock, order.roundedMm), order.roundedMm, pipeDiameter, settings);
  return order;
}

bool OrderThicker(ProductOrder& order, double pipeDiameter, const ProductSettings& settings) {
  if (!order.Ordered()) return false;
  const std::span<const double> stock = settings.stockThicknessesMm;
  // Stock totals are sums of a few exact thicknesses: anything a micrometre above is more.
  const double neededMm = order.orderedMm + 1e-3;
  int layers = order.layers;
  if (layers * stock.back() < neededMm) ++layers;
  if (layers > kMaxLayers) return false;
  const double firstChoiceMm = order.SteppedUp() ? order.firstChoiceMm : order.orderedMm;
  FillStock(order, layers, neededMm, pipeDiameter, settings);
  order.firstChoiceMm = firstChoiceMm;
  return true;
}
