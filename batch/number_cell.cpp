#include "number_cell.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>

#include "fields/field_text.h"

namespace {

constexpr std::array<double, 7> kPowersOfTen = {1, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6};
constexpr std::array<std::int64_t, 7> kWholePowersOfTen = {1, 10, 100, 1000, 10000, 100000, 1000000};
// Below it the product value × 10^decimals is off the true one by less than 2^-53 × 10^9 ≈ 1,2e-7,
// well inside the margin kept around a tie: the last digit then comes out as the exact one.
constexpr double kLargestFastScaled = 1e9;
constexpr double kTieMargin = 1e-6;

// Exact, but slower: the shortest-round-trip machinery with a fixed precision.
void SetDecimalExactly(std::string& cell, double value, int decimals) {
  char text[400];  // a double's largest fixed form with six decimals fits
  const auto end = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, decimals).ptr;
  cell.assign(text, end);
  if (const std::size_t point = cell.find('.'); point != std::string::npos) cell[point] = ',';
}

bool IsAsciiBlank(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

}  // namespace

std::string_view TrimCell(std::string_view cell) {
  constexpr std::string_view kNoBreakSpace = "\xC2\xA0";
  for (;;) {
    if (!cell.empty() && IsAsciiBlank(cell.front())) {
      cell.remove_prefix(1);
    } else if (cell.starts_with(kNoBreakSpace)) {
      cell.remove_prefix(kNoBreakSpace.size());
    } else {
      break;
    }
  }
  for (;;) {
    if (!cell.empty() && IsAsciiBlank(cell.back())) {
      cell.remove_suffix(1);
    } else if (cell.ends_with(kNoBreakSpace)) {
      cell.remove_suffix(kNoBreakSpace.size());
    } else {
      break;
    }
  }
  return cell;
}

bool IsWholeNumberText(std::string_view text) {
  // The rule skips white space before the number; a cell's blanks are trimmed before it gets here.
  return !text.empty() && FieldNumberTextLength(text) == text.size();
}

void SetDecimalCell(std::string& cell, double value, int decimals) {
  cell.clear();
  if (!std::isfinite(value)) return;
  // Most cells are moderate numbers whose scaled value is not near a tie: rounded here in whole
  // numbers. Anything else goes the exact way.
  const double scaled = std::fabs(value) * kPowersOfTen[decimals];
  const double whole = std::floor(scaled);
  const double fraction = scaled - whole;
  if (!(scaled < kLargestFastScaled) || std::fabs(fraction - 0.5) <= kTieMargin) {
    SetDecimalExactly(cell, value, decimals);
    return;
  }
  const auto rounded = static_cast<std::int64_t>(whole) + (fraction > 0.5 ? 1 : 0);
  const std::int64_t unit = kWholePowersOfTen[decimals];
  char text[32];
  char* end = text;
  if (std::signbit(value)) *end++ = '-';
  end = std::to_chars(end, text + sizeof text, rounded / unit).ptr;
  if (decimals > 0) {
    *end++ = ',';
    std::int64_t part = rounded % unit;
    for (int digit = decimals - 1; digit >= 0; --digit) {
      end[digit] = static_cast<char>('0' + part % 10);
      part /= 10;
    }
    end += decimals;
  }
  cell.assign(text, end);
}
