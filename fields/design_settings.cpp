/*
 * Reads the design settings as typed text and writes numbers back in the same style. The readers
 * return a value, or nothing with the reason put in error, which may be null when the caller does
 * not want it. A stock list is first tested for ambiguous commas and then read item by item
 * through ReadSettingNumber, so one syntax and one range test serve single values and lists alike.
 */
#include "fields/design_settings.h"

#include <array>
#include <charconv>
#include <cmath>

#include "fields/field_text.h"

// The coefficients are passed on as set and no default is filled in here. The tables are handed
// over as the caller's pointer.
NormBaseChoice DesignSettings::NormChoice(const Sp61Norms* tables) const {
  NormBaseChoice choice;
  choice.base = norms.base;
  choice.sp61Tables = tables;
  choice.supportFactor = norms.supportFactor;
  choice.outerAlpha = norms.outerAlpha;
  choice.regionFactor = norms.regionFactor;
  choice.channelRegionFactor = norms.channelRegionFactor;
  return choice;
}

const char* NormShortName(NormBase base) {
  return base == NormBase::Sp61 ? "СП 61" : "СНиП";
}

namespace {

bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

std::string RangeText(const SettingRange& range) {
  return SettingNumberText(range.lowest) + " до " + SettingNumberText(range.highest);
}

}  // namespace

std::optional<double> ReadSettingNumber(std::string_view text, const SettingRange& range,
                                        std::string* error) {
  const std::string_view number = Trimmed(text);
  // Every refusal goes through here, so the message is written only when asked for and the result
  // is always the empty optional.
  const auto fail = [&](const std::string& reason) -> std::optional<double> {
    if (error != nullptr) *error = reason;
    return std::nullopt;
  };
  // Only a whole number text: no exponent, at most one decimal separator.
  const bool plain = !number.empty() && number.find_first_not_of("0123456789,.") == std::string_view::npos &&
                     number.find_first_of(",.") == number.find_last_of(",.");
  // The first and last separator coincide when there is one or none: "1,2" passes and "1,2,3" does
  // not. A minus sign is not among the allowed characters, so "-1" is refused as not a number. The
  // recognised length must cover the whole text, not just its beginning.
  if (!plain || FieldNumberTextLength(number) != number.size()) {
    return fail(std::string("Значение «") + std::string(number) + "» для " + range.name +
                " — не число. Введите число, например 1,2.");
  }
  const double value = ReadFieldNumber(number);
  // Both bounds are allowed values. The finiteness test is needed because NaN would slip through
  // both comparisons.
  if (!std::isfinite(value) || value < range.lowest || value > range.highest) {
    return fail(std::string("Значение ") + range.name + " должно быть от " + RangeText(range) +
                ", введено «" + std::string(number) + "».");
  }
  return value;
}

std::optional<std::optional<double>> ReadOptionalCoefficient(std::string_view text, const SettingRange& range,
                                                             std::string* error) {
  // The two levels of optional keep apart a refusal (outer empty) and the default (inner empty).
  // Text of blanks alone counts as the default.
  if (Trimmed(text).empty()) return std::optional<double>{};
  const std::optional<double> value = ReadSettingNumber(text, range, error);
  if (!value) return std::nullopt;
  return std::optional<double>{*value};
}

bool HasAmbiguousStockComma(std::string_view text) {
  const auto digit = [](char c) { return c >= '0' && c <= '9'; };
  for (std::size_t at = text.find(','); at != std::string_view::npos; at = text.find(',', at + 1)) {
    std::size_t before = at;
    while (before > 0 && digit(text[before - 1])) --before;
    std::size_t after = at + 1;
    while (after < text.size() && digit(text[after])) ++after;
    // A comma without digits on both sides, as in "40, 50", does not read two ways here; the
    // search goes on to the next comma.
    if (before == at || after == at + 1) continue;
    double whole = 0.0;
    double next = 0.0;
    std::from_chars(text.data() + before, text.data() + at, whole);
    std::from_chars(text.data() + at + 1, text.data() + after, next);
    // Only a strictly greater second number could continue a rising list, so "40,40" is not
    // ambiguous and reads as 40,4.
    if (next > whole) return true;
  }
  return false;
}

std::optional<std::vector<double>> ReadStockThicknesses(std::string_view text, std::string* error) {
  // This must come before the items are read: ReadSettingNumber would accept "40,50" as the single
  // number 40,5.
  if (HasAmbiguousStockComma(text)) {
    if (error != nullptr) {
      *error = "Толщины изделия «" + std::string(text) +
               "» читаются двояко: запятая между цифрами. Несколько толщин пишутся через пробел "
               "(40 50), дробная — с точкой (40.5).";
    }
    return std::nullopt;
  }
  std::vector<double> thicknesses;
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t end = text.find_first_of(" \t;", at);
    const std::string_view item =
        text.substr(at, end == std::string_view::npos ? text.size() - at : end - at);
    // The position moves past the separator before the empty item is skipped, so a run of
    // separators cannot stall the loop.
    at = end == std::string_view::npos ? text.size() : end + 1;
    if (item.empty()) continue;
    const std::optional<double> value = ReadSettingNumber(item, kStockRange, error);
    if (!value) return std::nullopt;
    // Equal neighbours are refused too, so an accepted list holds no duplicates.
    if (!thicknesses.empty() && *value <= thicknesses.back()) {
      if (error != nullptr) {
        *error = "Толщины изделия должны возрастать: " + SettingNumberText(*value) + " мм стоит после " +
                 SettingNumberText(thicknesses.back()) + " мм.";
      }
      return std::nullopt;
    }
    thicknesses.push_back(*value);
  }
  // Counted after the loop, which also catches a text made of separators alone.
  if (thicknesses.empty() || thicknesses.size() > kMaxStockThicknesses) {
    if (error != nullptr) {
      *error = "Укажите от 1 до " + std::to_string(kMaxStockThicknesses) +
               " толщин изделия в мм через пробел, например 40 50 60.";
    }
    return std::nullopt;
  }
  return thicknesses;
}

std::string SettingNumberText(double value) {
  // to_chars gives the shortest text that reads back as the same double, whatever the locale, and
  // 32 characters are enough for it.
  std::array<char, 32> buffer{};
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
  return FirstPointToComma(std::string(buffer.data(), result.ptr));
}

std::string StockThicknessesText(const std::vector<double>& thicknessesMm) {
  std::string text;
  for (double thickness : thicknessesMm) {
    if (!text.empty()) text += ' ';
    // Joined by blanks because the comma is already the decimal separator: 40 and 62.5 give "40
    // 62,5".
    text += SettingNumberText(thickness);
  }
  return text;
}
