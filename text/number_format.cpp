#include "number_format.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "decimal_digits.h"

namespace {

constexpr std::array<double, 7> kPowersOfTen = {1, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6};
// Below it the product value × 10^precision is off the true one by less than 2^-53 × 10^9 ≈ 1,2e-7,
// well inside the margin kept around a tie: the last digit then comes out as the exact one.
constexpr double kLargestFastScaled = 1e9;
constexpr double kTieMargin = 1e-6;
constexpr std::array<std::uint64_t, 10> kWholePowersOfTen = {1,      10,      100,      1000,      10000,
                                                              100000, 1000000, 10000000, 100000000, 1000000000};

// The fixed form of a finite value with up to six decimals, rounded in whole numbers as printf
// rounds it, appended with at least `width` characters; false, with nothing appended, when the
// value is too large or too near a tie to be sure of the last digit that way.
bool AppendModerate(std::string& out, double value, int width, int precision, char point) {
  if (precision < 0 || precision >= static_cast<int>(kPowersOfTen.size()) || !std::isfinite(value)) return false;
  const double scaled = std::fabs(value) * kPowersOfTen[static_cast<std::size_t>(precision)];
  if (!(scaled < kLargestFastScaled)) return false;
  // Not negative and below 10^9: cutting off the fraction is the floor.
  const auto whole = static_cast<std::uint64_t>(scaled);
  const double fraction = scaled - static_cast<double>(whole);
  if (std::fabs(fraction - 0.5) <= kTieMargin) return false;
  const std::uint64_t rounded = whole + (fraction > 0.5 ? 1 : 0);
  // The text's length first, then its characters from the last, each in its place in `out`:
  // digits made in a scratch buffer and copied on at once would be loaded again while their
  // stores are still under way, and wait for them.
  const auto decimals = static_cast<std::size_t>(precision);
  std::size_t digits = 1;
  while (digits < kWholePowersOfTen.size() && rounded >= kWholePowersOfTen[digits]) ++digits;
  const bool negative = std::signbit(value);
  const std::size_t length =
      (negative ? 1 : 0) + std::max(digits, decimals + 1) + (decimals > 0 ? 1 : 0);
  if (width > 0 && static_cast<std::size_t>(width) > length) out.append(static_cast<std::size_t>(width) - length, ' ');
  out.resize(out.size() + length);
  char* end = out.data() + out.size();
  std::uint64_t wholePart = rounded;
  if (decimals > 0) {
    wholePart = PutLastDigits(end, rounded, static_cast<int>(decimals));
    end -= decimals;
    *--end = point;
  }
  const std::size_t wholeDigits = digits > decimals ? digits - decimals : 1;
  PutLastDigits(end, wholePart, static_cast<int>(wholeDigits));
  if (negative) end[-static_cast<std::ptrdiff_t>(wholeDigits) - 1] = '-';
  return true;
}

// printf's "%<width>.<precision>f" appended to the text, with the point given. Most numbers take
// the short way; the rest, and every tie, go through to_chars, which formats like printf in the
// C locale, so a process locale with a decimal comma cannot change the texts. The largest double
// in fixed notation has 309 digits.
void AppendFixed(std::string& out, double value, int width, int precision, char point) {
  if (AppendModerate(out, value, width, precision, point)) return;
  std::array<char, 400> buffer;
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed,
                                    std::clamp(precision, 0, 40));
  const auto length = static_cast<std::size_t>(result.ptr - buffer.data());
  if (point != '.') std::replace(buffer.data(), result.ptr, '.', point);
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
