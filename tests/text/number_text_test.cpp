#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "text/number_format.h"
#include "text/shortest_number.h"

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

}  // namespace

// The texts must be printf's for values of every size, on and beside the ties of each precision,
// with and without a width.
TEST(FormatFixed, AgreesWithPrintfEverywhere) {
  std::mt19937_64 random(20261217);
  std::uniform_real_distribution<double> exponent(-8.0, 13.0);
  std::uniform_int_distribution<int> precisions(0, 8);
  std::uniform_int_distribution<std::int64_t> whole(-2000000, 2000000);
  const int widths[] = {0, 1, 3, 12};
  for (int i = 0; i < 200000; ++i) {
    const int precision = precisions(random);
    const int width = widths[i % 4];
    double value = 0.0;
    switch (i % 3) {
      case 0: value = std::pow(10.0, exponent(random)) * (i % 2 == 0 ? 1 : -1); break;
      case 1: value = (static_cast<double>(whole(random)) + 0.5) / std::pow(10.0, precision); break;
      default: value = std::nextafter((static_cast<double>(whole(random)) + 0.5) / std::pow(10.0, precision), 0.0);
    }
    char printed[400];
    std::snprintf(printed, sizeof printed, "%*.*f", width, precision, value);
    ASSERT_EQ(FormatFixed(value, width, precision), printed) << value << " as %" << width << "." << precision << "f";
  }
  for (const double special : {kInf, -kInf, 0.0, -0.0, 1e300}) {
    char printed[400];
    std::snprintf(printed, sizeof printed, "%3.1f", special);
    EXPECT_EQ(FormatFixed(special, 3, 1), printed);
  }
}

// The shortest texts are made apart from to_chars: for numbers of every size and form, asked in
// any order and again, a number's text must be the one to_chars gives.
TEST(ShortestNumber, TheTextToCharsGivesAskedOnceOrAgain) {
  std::mt19937_64 random(20261218);
  std::vector<double> values = {0.0, -0.0, 1.0, -1.0, 99999.0, 1e5, -1e5, 0.1, 1.0 / 3, 5e-324, 2.2250738585072014e-308,
                                1.7976931348623157e308, -1.7976931348623157e308, 123456789.0, 1e21, 1e-7,
                                kInf, -kInf, std::bit_cast<double>(0x7FF8000000000001ULL)};
  for (int i = 0; i < 100000; ++i) {
    double value = std::bit_cast<double>(random());
    if (!std::isfinite(value)) continue;
    values.push_back(value);
    values.push_back(std::ldexp(static_cast<double>(random() % 100000), -static_cast<int>(random() % 20)));
    // Decimals of 1 to 17 digits at every place of the point, where the plain and the exponent
    // forms take turns at being the shorter (0.001 against 1e-03, 1e+16 against 10000000000000000).
    const std::uint64_t digits = random() % 100000000000000000ULL >> (random() % 57);
    const std::string decimal = std::to_string(digits) + "e" + std::to_string(static_cast<int>(random() % 51) - 25);
    values.push_back(std::strtod(decimal.c_str(), nullptr));
  }
  // Whole numbers past 2^53, where a plain form's digits may be exact or shortest ones padded.
  for (const double whole : {9007199254740992.0, 9007199254740994.0, 123456789012345678.0, 1e17, 1152921504606846976.0,
                             1180591620717411303424.0, 1e22, 4.5e15, 1e15, 1e16}) {
    values.push_back(whole);
    values.push_back(-whole);
  }
  for (int round = 0; round < 3; ++round) {
    for (std::size_t i = 0; i < values.size(); ++i) {
      const double value = values[round == 1 ? values.size() - 1 - i : (i * 7919) % values.size()];
      std::array<char, kShortestNumberRoom> text;
      const std::string_view written(text.data(), WriteShortestNumber(text.data(), value));
      char expected[32];
      ASSERT_EQ(written, std::string_view(expected, std::to_chars(expected, expected + sizeof expected, value).ptr))
          << std::bit_cast<std::uint64_t>(value);
    }
  }
}
