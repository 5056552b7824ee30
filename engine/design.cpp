#include "design.h"

#include <type_traits>

#include "calculate.h"
#include "refusals.h"

namespace {

// The surface the layer goes on, the bare pipe's diameter and how many such pipes take it, as the
// order measures them.
struct Placement {
  Surface surface;
  double pipeDiameter;
  int pipes;
};

Placement PlacementOf(const NormLossInputs& in) {
  return {in.surface, in.pipeDiameter, 1};
}
Placement PlacementOf(const CondensationInputs& in) {
  return {in.surface, in.pipeDiameter, 1};
}
Placement PlacementOf(const SurfaceTempInputs& in) {
  return {in.surface, in.pipeDiameter, 1};
}
Placement PlacementOf(const FreezingInputs& in) {
  return {Surface::Pipe, in.pipeDiameter, 1};
}
// The supply and the return pipe of a channel take the same layer.
Placement PlacementOf(const ChannelInputs& in) {
  return {Surface::Pipe, in.pipeDiameter, 2};
}

// The layer the order is for: the supply pipe's in the channel (the return takes the same), the
// result line's elsewhere.
double OrderedLayer(const CalcInputs& inputs, const CalcOutcome& outcome) {
  if (std::holds_alternative<ChannelInputs>(inputs)) return outcome.supplyThickness.value_or(0.0);
  return outcome.thickness;
}

InstalledCheck NotChecked(const char* reason, double installed) {
  InstalledCheck check;
  check.reason = reason;
  check.installedThickness = installed;
  return check;
}

// How many thicker choices of stock the order tries after one that fails its check. A layer that
// one more choice cannot mend is off by far more than rounding: the first choice then stays, with
// its failed check shown.
constexpr int kOrderStepsUp = 20;

}  // namespace

Design DesignFor(const CalcInputs& inputs, const ProductSettings& product, double run) {
  Design design{.outcome = Calculate(inputs), .order = {}, .check = {}};
  const Placement placement = std::visit([](const auto& in) { return PlacementOf(in); }, inputs);
  if (design.outcome.Refused()) {
    design.order = ProductOrder();
    design.order.surface = placement.surface;
    design.order.pipes = placement.pipes;
    design.order.message = RefusalText(Refusal::DesignRefusedNothingToOrder);
    design.check = NotChecked(RefusalText(Refusal::DesignRefused), 0.0);
    return design;
  }
  design.order = OrderProduct(OrderedLayer(inputs, design.outcome), placement.surface, placement.pipeDiameter,
                              run, product, placement.pipes);
  if (design.order.status == OrderStatus::Refused) {
    design.check = NotChecked(design.order.message, 0.0);
    return design;
  }
  const auto checkAt = [&](double installed) {
    return std::visit([&](const auto& in) { return CheckInstalled(in, design.outcome, installed); }, inputs);
  };
  design.check = checkAt(design.order.InstalledThickness());
  if (design.check.status != CheckStatus::Fails) return design;

  // The product to order is the thinnest choice of stock that passes the check.
  const bool surfaceSendsItUp = !design.check.surfaceLimitHolds;
  ProductOrder thicker = design.order;
  for (int step = 0; step < kOrderStepsUp && OrderThicker(thicker, placement.pipeDiameter, product); ++step) {
    InstalledCheck check = checkAt(thicker.InstalledThickness());
    if (check.status != CheckStatus::Fails) {
      check.surfaceLimitDecides = check.surfaceLimitDecides || surfaceSendsItUp;
      design.order = thicker;
      design.check = check;
      return design;
    }
  }
  return design;
}
