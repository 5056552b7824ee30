// Number cells are rounded exactly as printf rounds the double, ties and large values included,
// though most of them take a shorter way.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <random>

#include "batch/number_cell.h"

namespace {

std::string Printf(double value, int decimals) {
  char text[400];
  std::string cell(text, std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, decimals).ptr);
  if (const std::size_t point = cell.find('.'); point != std::string::npos) cell[point] = ',';
  return cell;
}

TEST(DecimalCell, ChosenValues) {
  struct Case {
    double value;
    int decimals;
    const char* cell;
  };
  const Case cases[] = {
      {93.6894, 1, "93,7"},       {0.125, 2, "0,12"},  // a tie in binary too: to even, as printf
      {0.375, 2, "0,38"},         {-0.04, 1, "-0,0"},  // the sign stays, as printf keeps it
      {-0.0, 2, "-0,00"},         {999.996, 2, "1000,00"}, {2.5, 0, "2"},
      {3.5, 0, "4"},              {1e20, 1, "100000000000000000000,0"},
      {1.0000005, 6, "1,000001"},  // 1,0000005 is a little above the tie as a double
  };
  for (const Case& c : cases) {
    std::string cell = "left over";
    SetDecimalCell(cell, c.value, c.decimals);
    EXPECT_EQ(cell, c.cell) << c.value;
    EXPECT_EQ(cell, Printf(c.value, c.decimals)) << c.value;
  }
  std::string cell = "left over";
  SetDecimalCell(cell, std::numeric_limits<double>::quiet_NaN(), 1);
  EXPECT_EQ(cell, "");
  SetDecimalCell(cell, -std::numeric_limits<double>::infinity(), 1);
  EXPECT_EQ(cell, "");
}

// Values of every size, and values on the ties of each number of decimals.
TEST(DecimalCell, AgreesWithPrintfEverywhere) {
  std::mt19937_64 random(20261216);
  std::uniform_real_distribution<double> exponent(-8.0, 13.0);
  std::uniform_int_distribution<int> decimals(0, 6);
  std::uniform_int_distribution<std::int64_t> whole(-2000000, 2000000);
  std::string cell;
  for (int i = 0; i < 300000; ++i) {
    const int d = decimals(random);
    const double value = i % 2 == 0 ? std::pow(10.0, exponent(random)) * (i % 4 == 0 ? 1 : -1)
                                    : (static_cast<double>(whole(random)) + 0.5) / std::pow(10.0, d);
    SetDecimalCell(cell, value, d);
    ASSERT_EQ(cell, Printf(value, d)) << value << " with " << d << " decimals";
  }
}

}  // namespace
