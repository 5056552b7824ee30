#include "design.h"

#include <type_traits>

#include "calculate.h"
#include "messages.h"

namespace {

// The surface the layer goes on and the bare pipe's diameter, as the order measures them.
struct Placement {
  Surface surface;
  double pipeDiameter;
};

Placement PlacementOf(const NormLossInputs& in) { return {in.surface, in.pipeDiameter}; }
Placement PlacementOf(const CondensationInputs& in) { return {in.surface, in.pipeDiameter}; }
Placement PlacementOf(const SurfaceTempInputs& in) { return {in.surface, in.pipeDiameter}; }
Placement PlacementOf(const FreezingInputs& in) { return {Surface::Pipe, in.pipeDiameter}; }
Placement PlacementOf(const ChannelInputs& in) { return {Surface::Pipe, in.pipeDiameter}; }

// The layer the order is for: the supply pipe's in the channel, the result line's elsewhere.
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

}  // namespace

Design DesignFor(const CalcInputs& inputs, const ProductSettings& product, double run) {
  Design design;
  DesignInto(design, inputs, product, run);
  return design;
}

void DesignInto(Design& design, const CalcInputs& inputs, const ProductSettings& product, double run) {
  CalculateInto(design.outcome, inputs);
  const Placement placement = std::visit([](const auto& in) { return PlacementOf(in); }, inputs);
  if (design.outcome.Refused()) {
    design.order = ProductOrder();
    design.order.surface = placement.surface;
    design.order.message = messages::DesignRefusedNothingToOrder;
    design.check = NotChecked(messages::DesignRefused, 0.0);
    return;
  }
  design.order = OrderProduct(OrderedLayer(inputs, design.outcome), placement.surface,
                              placement.pipeDiameter, run, product);
  if (design.order.status == OrderStatus::Refused) {
    design.check = NotChecked(design.order.message, 0.0);
    return;
  }
  const double installed = design.order.InstalledThickness();
  design.check = std::visit(
      [&](const auto& in) -> InstalledCheck {
        if constexpr (std::is_same_v<std::decay_t<decltype(in)>, ChannelInputs>) {
          return NotChecked(messages::ChannelNotChecked, installed);
        } else {
          return CheckInstalled(in, design.outcome, installed);
        }
      },
      inputs);
}
