#include "check_verdict.h"

#include <cmath>

#include "number_format.h"

namespace {

std::string OneDecimal(double value) {
  std::string text = FormatFixed(value, 0, 1);
  if (const std::size_t point = text.find('.'); point != std::string::npos) text[point] = ',';
  return text;
}

}  // namespace

std::string CheckFigures(const InstalledCheck& check, int mode) {
  if (check.status == CheckStatus::NotChecked) return "";
  const bool holds = check.Holds();
  switch (mode) {
    case 1:
      return "q = " + OneDecimal(check.heatFlux.value_or(NAN)) + (check.perMetre ? " Вт/м " : " Вт/м² ") +
             (holds ? "≤ " : "> ") + OneDecimal(check.limit);
    case 2:
      return "t п = " + OneDecimal(check.surfaceTemp.value_or(NAN)) + " °C " + (holds ? "≥" : "<") +
             " t р " + OneDecimal(check.limit) + " °C";
    case 3:
      return "t п = " + OneDecimal(check.surfaceTemp.value_or(NAN)) + " °C " + (holds ? "≤ " : "> ") +
             OneDecimal(check.limit) + " °C";
    default:
      return "замерзание через " + OneDecimal(check.hoursToAllowedIce.value_or(NAN)) + " ч " +
             (holds ? "≥ " : "< ") + OneDecimal(check.limit) + " ч";
  }
}

std::string CheckVerdict(const InstalledCheck& check, int mode) {
  switch (check.status) {
    case CheckStatus::Holds: return "выполняется";
    case CheckStatus::Fails: return "не выполняется: " + CheckFigures(check, mode);
    case CheckStatus::NotChecked: break;
  }
  return std::string("не проверяется: ") + (check.reason != nullptr ? check.reason : "");
}
