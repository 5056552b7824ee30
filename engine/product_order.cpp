#include "product_order.h"

#include <cmath>

#include "messages.h"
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

}  // namespace

ProductOrder OrderProduct(double thickness, Surface surface, double pipeDiameter, double run,
                          const ProductSettings& settings) {
  ProductOrder order;
  order.compaction = settings.compaction;
  order.surface = surface;
  order.run = run;
  // Mats spring back when fitted: a K_c below 1 would fit thicker than delivered.
  if (!(settings.compaction >= 1.0) || !std::isfinite(settings.compaction)) {
    order.status = OrderStatus::Refused;
    order.message = messages::CompactionBelowOne;
    return order;
  }
  if (!UsableStock(settings.stockThicknessesMm)) {
    order.status = OrderStatus::Refused;
    order.message = messages::StockNotRising;
    return order;
  }
  if (!(run >= 0.0) || !std::isfinite(run)) {
    order.status = OrderStatus::Refused;
    order.message = messages::RunNegative;
    return order;
  }
  order.thicknessMm = thickness * kMillimetresPerMetre;
  order.requiredMm = order.thicknessMm * settings.compaction;
  // Rounded to 0,1 mm first, so that a product like 50 × 1,2 lands on the stock 60 and is not
  // sent one step up by the last bit.
  order.roundedMm = std::round(order.requiredMm * 10.0) / 10.0;
  if (!(order.roundedMm > 0.0) || !std::isfinite(order.roundedMm)) {
    order.status = OrderStatus::NothingToOrder;
    order.message = messages::NothingToOrder;
    order.roundedMm = 0.0;
    return order;
  }

  // The fewest layers of one stock thickness that reach it, then the thinnest such thickness.
  const std::span<const double> stock = settings.stockThicknessesMm;
  if (!(order.roundedMm <= kMaxLayers * stock.back())) {
    order.status = OrderStatus::Refused;
    order.message = messages::TooManyLayers;
    return order;
  }
  order.layers = static_cast<int>(std::ceil(order.roundedMm / stock.back()));
  for (;;) {
    for (double layer : stock) {
      if (order.layers * layer >= order.roundedMm) {
        order.layerMm = layer;
        break;
      }
    }
    if (order.layerMm > 0.0) break;
    ++order.layers;  // the quotient was rounded down to a whole number
  }
  order.status = OrderStatus::Ordered;
  order.orderedMm = order.layers * order.layerMm;
  order.installedMm = order.orderedMm / settings.compaction;

  const double installed = order.installedMm / kMillimetresPerMetre;
  if (surface == Surface::Pipe) {
    // The fitted ring from d to d + 2δ_i, delivered K_c times as thick.
    order.materialPerUnit = kPi * (pipeDiameter + installed) * installed * settings.compaction;
    order.claddingPerUnit = kPi * (pipeDiameter + 2.0 * installed);
  } else {
    order.materialPerUnit = order.orderedMm / kMillimetresPerMetre;
    order.claddingPerUnit = 1.0;
  }
  order.material = order.materialPerUnit * run;
  order.cladding = order.claddingPerUnit * run;
  return order;
}
