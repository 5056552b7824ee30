#include "number_format.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>

namespace {

constexpr std::array<double, 7> kPowersOfTen = {1, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6};
constexpr std::array<std::int64_t, 7> kWholePowersOfTen = {1, 10, 100, 1000, 10000, 100000, 1000000};
// Below it the product value × 10^precision is off the true one by less than 2^-53 × 10^9 ≈ 1,2e-7,
// well inside the margin kept around a tie: the last digit then comes out as the exact one.
constexpr double kLargestFastScaled = 1e9;
constexpr double kTieMargin = 1e-6;

// The fixed form of a finite value with up to six decimals, rounded in whole numbers as printf
// rounds it; false, with nothing written, when the value is too large or too near a tie to be
// sure of the last digit that way.
bool FormatModerate(char* text, std::size_t& length, double value, int precision, char point) {
  if (precision < 0 || precision >= static_cast<int>(kPowersOfTen.size()) || !std::isfinite(value)) return false;
  const double scaled = std::fabs(value) * kPowersOfTen[static_cast<std::size_t>(precision)];
  if (!(scaled < kLargestFastScaled)) return false;
  // Not negative and below 10^9: cutting off the fraction is the floor.
  const auto whole = static_cast<std::int64_t>(scaled);
  const double fraction = scaled - static_cast<double>(whole);
  if (std::fabs(fraction - 0.5) <= kTieMargin) return false;
  const std::int64_t rounded = whole + (fraction > 0.5 ? 1 : 0);
  const std::int64_t unit = kWholePowersOfTen[static_cast<std::size_t>(precision)];
  char* end = text;
  if (std::signbit(value)) *end++ = '-';
  end = std::to_chars(end, text + 24, rounded / unit).ptr;
  if (precision > 0) {
    *end++ = point;
    std::int64_t part = rounded % unit;
    for (int digit = precision - 1; digit >= 0; --digit) {
      end[digit] = static_cast<char>('0' + part % 10);
      part /= 10;
    }
    end += precision;
  }
  length = static_cast<std::size_t>(end - text);
  return true;
}

// printf's "%<width>.<precision>f" appended to the text, with the point given. Most numbers take
// the short way; the rest, and every tie, go through to_chars, which formats like printf in the
// C locale, so a process locale with a decimal comma cannot change the texts. The largest double
// in fixed notation has 309 digits.
void AppendFixed(std::string& out, double value, int width, int precision, char point) {
  std::array<char, 400> buffer;
  std::size_t length = 0;
  if (!FormatModerate(buffer.data(), length, value, precision, point)) {
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed,
                                      std::clamp(precision, 0, 40));
    length = static_cast<std::size_t>(result.ptr - buffer.data());
    if (point != '.') std::replace(buffer.data(), result.ptr, '.', point);
  }
  if (width > 0 && static_cast<std::size_t>(width) > length) out.append(static_cast<std::size_t>(width) - length, ' ');
  out.append(buffer.data(), length);
}

}  // namespace

std::string FormatFixed(double value, int width, int precision) {
  std::string text;
  AppendFixed(text, value, width, precision, '.');
  return text;
}

void AppendFixedWithComma(std::string& out, double value, int width, int precision) {
  AppendFixed(out, value, width, precision, ',');
}
