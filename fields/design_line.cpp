/*
 * Builds the one-line summary of a design: what to order, the figures of the check and the remarks
 * on what does not hold. DesignLine stops early when the calculation or the order leaves nothing
 * to buy, and otherwise joins the pieces made by the other functions, which callers can also use
 * alone. A piece with nothing to say is an empty string, so separators are added only around real
 * text. The comparison signs come from flags and status stored in the check, not from comparing
 * the printed numbers again.
 */
#include "fields/design_line.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <utility>

#include "engine/refusals.h"
#include "fields/field_text.h"
#include "fields/freezing_time_text.h"
#include "fields/no_insulation.h"

namespace {

// The printf format is put together at run time: decimals = 1 gives "%1.1f".
std::string Fixed(double value, int decimals) {
  return FormatValue("%1." + std::to_string(decimals) + "f", value);
}

// The two numbers of a comparison: with at least `decimals` decimals, more (up to three) while
// they would print alike though they differ, so that "131 ≤ 131" never stands for 130,6 ≤ 131.
std::pair<std::string, std::string> Compared(double value, double limit, int decimals) {
  std::string a = Fixed(value, decimals);
  std::string b = Fixed(limit, decimals);
  // Equal values leave at once, as no number of decimals would tell them apart. The cap ends the
  // loop for very close ones: 139.0004 against 139 still prints 139 with three zeros on both
  // sides.
  while (a == b && value != limit && decimals < 3) {
    ++decimals;
    a = Fixed(value, decimals);
    b = Fixed(limit, decimals);
  }
  return {a, b};
}

// "слой", "слоя", "слоев" after a count.
const char* LayerWord(int count) {
  // The last two digits are tested first because 11 to 14 break the rule of the last digit: 12
  // takes "слоев", while 22 goes on to "слоя".
  const int lastTwo = count % 100;
  const int last = count % 10;
  if (lastTwo >= 11 && lastTwo <= 14) return "слоев";
  if (last == 1) return "слой";
  if (last >= 2 && last <= 4) return "слоя";
  return "слоев";
}

// "труба", "трубы", "труб" after a count.
const char* PipeWord(int count) {
  // The same order of tests as in LayerWord: 21 gives "труба", but 11 and 111 give "труб".
  const int lastTwo = count % 100;
  const int last = count % 10;
  if (lastTwo >= 11 && lastTwo <= 14) return "труб";
  if (last == 1) return "труба";
  if (last >= 2 && last <= 4) return "трубы";
  return "труб";
}

// Messages are compared by their text: the same literal need not have one address in every
// translation unit.
bool IsMessage(const char* message, const char* known) {
  // The null test has to come first, since a string_view cannot be made from a null pointer. A
  // null message matches nothing.
  return message != nullptr && std::string_view(message) == known;
}

std::string MillimetreNumber(double value) {
  // Whole thicknesses print without decimals and others with one, so 60 stays 60 and 62.5 keeps
  // its half.
  return FormatValue(value == std::floor(value) ? "%1.0f" : "%1.1f", value);
}

std::string Millimetres(double value) {
  return MillimetreNumber(value) + " мм";
}

}  // namespace

std::string OrderedProductText(const ProductOrder& order) {
  // The test for empty stock also protects the reading of items[0] in the branch for equal layers.
  if (!order.Ordered() || order.stock.empty()) return {};
  std::string text;
  if (order.EqualLayers()) {
    const std::string layer = Millimetres(order.stock.items[0].thicknessMm);
    // A lone layer is counted only when there are several pipes, so that the pipe count put in
    // front later reads "2 трубы × 1 слой 50 мм"; for one pipe it is just "50 мм".
    if (order.layers == 1) {
      text = order.pipes > 1 ? "1 слой " + layer : layer;
    } else {
      text = std::to_string(order.layers) + " " + LayerWord(order.layers) + " × " + layer;
    }
  } else {
    // Each layer, the outermost first: «2 слоя: 120 + 50 мм».
    text = std::to_string(order.layers) + " " + LayerWord(order.layers) + ": ";
    bool first = true;
    // The layers follow the order of the stock list, and each kind is repeated count times: 120
    // once and 50 twice give "3 слоя: 120 + 50 + 50 мм", with the unit written once at the end.
    for (const OrderedStock& kind : order.stock) {
      for (int layer = 0; layer < kind.count; ++layer) {
        if (!first) text += " + ";
        text += MillimetreNumber(kind.thicknessMm);
        first = false;
      }
    }
    text += " мм";
  }
  if (order.pipes > 1) text = std::to_string(order.pipes) + " " + PipeWord(order.pipes) + " × " + text;
  return text;
}

std::string CheckFiguresText(const InstalledCheck& check, int mode) {
  if (check.status == CheckStatus::NotChecked) return {};
  const bool holds = check.Holds();
  std::string text;
  // Each branch asks for its own figure before reading it, so a mode whose figure is absent falls
  // through to an empty text. The flux sign here uses limitHolds rather than the overall verdict,
  // because the surface limit has a flag of its own and is printed separately.
  if (mode == 1 && check.heatFlux) {
    const auto [q, limit] = Compared(*check.heatFlux, check.limit, 0);
    text = "q = " + q + (check.perMetre ? " Вт/м " : " Вт/м² ") + (check.limitHolds ? "≤ " : "> ") + limit;
    // The surface limit is named where it sized the layer, sent the order up, or is not kept.
    if (check.surfaceLimit && (check.surfaceLimitDecides || !check.surfaceLimitHolds)) {
      const auto [t, surfaceLimit] = Compared(*check.surfaceTemp, *check.surfaceLimit, 1);
      text += "; t пов = " + t + " °C " + (check.surfaceLimitHolds ? "≤ " : "> ") + surfaceLimit;
    }
  } else if (mode == 2 && check.surfaceTemp) {
    const auto [t, dew] = Compared(*check.surfaceTemp, check.limit, 1);
    text = "t пов = " + t + " °C " + (holds ? "≥ " : "< ") + dew + " (роса)";
  } else if (mode == 3 && check.surfaceTemp) {
    // Against the prescribed temperature, or the placement's limit where that is the lower.
    const double lowest = check.surfaceLimit ? std::min(check.limit, *check.surfaceLimit) : check.limit;
    const auto [t, limit] = Compared(*check.surfaceTemp, lowest, 1);
    text = "t пов = " + t + " °C " + (holds ? "≤ " : "> ") + limit;
  } else if (mode == 5 && check.heatFlux) {
    // The supply pipe against its norm, or under SP 61 the pair with K against the pair's norm.
    const auto [q, limit] = Compared(*check.heatFlux, check.limit, 0);
    text = std::string(check.supportFactor ? "q 1 + q 2 = " : "q 1 = ") + q + " Вт/м " +
           (holds ? "≤ " : "> ") + limit;
  } else if (mode == 4 && check.hoursToAllowedIce) {
    const auto [hours, limit] = Compared(*check.hoursToAllowedIce, check.limit, 1);
    // The limit is handed on both as a number and as the text Compared settled on, so the decimals
    // chosen there are kept.
    text = "замерзание за " + hours + " ч " + (holds ? "≥ " : "< ") + MarginedStopTime(check.limit, limit);
  }
  return text;
}

std::string ChannelFitText(const InstalledCheck& check, const char* lead) {
  std::string text;
  // The lead goes before the first remark only and a comma before the second, so the caller
  // chooses how the remarks join its text and gets no stray separator when both sides fit.
  for (const auto& [short_, said] : {std::pair{check.channelTooNarrow, "ширина канала недостаточна"},
                                     {check.channelTooLow, "высота канала недостаточна"}}) {
    if (!short_) continue;
    text += text.empty() ? lead : ", ";
    text += said;
  }
  return text;
}

// The words of failure are added only behind figures; a check that holds is told by its sign
// alone.
std::string CheckVerdictText(const InstalledCheck& check, int mode) {
  std::string text = CheckFiguresText(check, mode);
  if (!text.empty() && check.status == CheckStatus::Fails) text += " — не выполняется";
  return text;
}

std::string DesignLine(const Design& design, int mode) {
  const std::string lead = "К заказу: ";
  // The refusal of the calculation is tested before the order, so the order's status is not read
  // for a refused design.
  if (design.outcome.Refused()) {
    return lead + (NoInsulationNeeded(design.outcome.refusal) ? "ничего — изоляция не требуется"
                                                              : "нет — расчет отклонен");
  }
  switch (design.order.status) {
    case OrderStatus::Refused:
      // Too many layers is recognised by the message text and gets its own wording with the limit
      // kMaxLayers; any other refusal points to the product settings.
      return lead + (IsMessage(design.order.message, RefusalText(Refusal::TooManyLayers))
                         ? "нет — больше " + std::to_string(kMaxLayers) + " слоев изделия"
                         : std::string("нет — проверьте параметры изделия"));
    case OrderStatus::NothingToOrder: return lead + "ничего — изоляция не нужна";
    case OrderStatus::Ordered: break;
  }
  std::string line = lead + OrderedProductText(design.order);
  const std::string verdict = CheckVerdictText(design.check, mode);
  if (!verdict.empty()) line += "; " + verdict;
  // Added whether or not there were figures, since the channel can be too small while the thermal
  // check holds. The text brings its own "; ".
  line += ChannelFitText(design.check, "; ");
  return line;
}
