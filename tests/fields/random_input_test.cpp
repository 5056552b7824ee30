/*
 * Feeds generated texts and numbers to the number reader, the field formatter and the calculation
 * engine, so that input nobody would think to write down is tried too. Both tests own a generator
 * with a fixed seed and pass it by reference to RandomText and RandomValue, so each draw depends
 * on the ones before it. The first test takes a text to a number, formats it and reads it back;
 * the second fills one mode's slots and lets CheckingDisplay judge the output.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>

#include "fields/calc_engine.h"
#include "fields/field_text.h"

namespace {

// A display that checks what it is given: the result line never shows nan or inf.
class CheckingDisplay : public CalcDisplay {
 public:
  int mode = 0;
  void InfoBox(const std::string& text) override { EXPECT_FALSE(text.empty()); }
  void ShowThickness(double thickness) override {
    const std::string line = ThicknessLine(thickness);
    EXPECT_EQ(line.find("nan"), std::string::npos) << line;
    EXPECT_EQ(line.find("inf"), std::string::npos) << line << " in mode " << mode << " " << thickness;
  }
};

std::string RandomText(std::mt19937& random) {
  // The draw is by byte, and the Cyrillic letter takes two bytes in UTF-8, so a text can hold half
  // a character.
  static const std::string alphabet = "0123456789.,+-eE xinfaм\t";
  std::uniform_int_distribution<int> length(0, 24);
  std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
  std::string text;
  for (int i = length(random); i > 0; --i) text += alphabet[pick(random)];
  return text;
}

double RandomValue(std::mt19937& random) {
  static const double special[] = {0.0,
                                   -0.0,
                                   1e308,
                                   -1e308,
                                   std::numeric_limits<double>::infinity(),
                                   -std::numeric_limits<double>::infinity(),
                                   std::numeric_limits<double>::quiet_NaN(),
                                   1e-320,
                                   0.108,
                                   1.42};
  std::uniform_int_distribution<int> kind(0, 3);
  switch (kind(random)) {
    case 0: return special[std::uniform_int_distribution<std::size_t>(0, std::size(special) - 1)(random)];
    case 1: return std::uniform_real_distribution<double>(-100, 700)(random);
    case 2: return std::uniform_real_distribution<double>(0, 2)(random);
    default:
      // A factor of at most 1 times 2^1023 cannot overflow, while exponents near -1070 give
      // subnormal values or zero.
      return std::ldexp(std::uniform_real_distribution<double>(-1, 1)(random),
                        std::uniform_int_distribution<int>(-1070, 1023)(random));
  }
}

TEST(RandomInput, NumberTextsNeverFail) {
  std::mt19937 random(20261215);
  for (int i = 0; i < 20000; ++i) {
    const std::string text = RandomText(random);
    const double value = ReadNumber(text);
    const std::string format = MakeFieldFormat(FirstCommaToPoint(text));
    ASSERT_LE(format.size(), 5u) << text;
    const std::string shown = FormatValue(format, value);
    if (std::isfinite(value) && std::fabs(value) < 1e15) {
      // what is shown reads back as the value rounded to the format's decimals
      const int decimals = format[3] - '0';
      // With two decimals the half unit is 0.005: 1.234 shown as 1.23 is off by 0.004 and passes.
      // The relative term added below covers the rounding of the doubles themselves.
      const double halfUnit = 0.5 * std::pow(10.0, -decimals);
      EXPECT_NEAR(ReadNumber(FirstCommaToPoint(shown)), value,
                  halfUnit * (1 + 1e-9) + 1e-12 * std::fabs(value))
          << text;
    }
  }
}

TEST(RandomInput, EveryModeWithArbitrarySlotsAndTexts) {
  std::mt19937 random(4242);
  for (int i = 0; i < 20000; ++i) {
    CheckingDisplay display;
    CalcEngine engine(display);
    FieldFormats formats;
    engine.CurMode = std::uniform_int_distribution<int>(0, 5)(random);
    display.mode = engine.CurMode;
    const auto flag = [&] { return std::uniform_int_distribution<int>(0, 1)(random); };
    // The mode is also the index into the per-mode arrays, so flags and slots are set for the mode
    // that will run.
    const auto m = static_cast<std::size_t>(engine.CurMode);
    engine.IsPipe[m] = flag();
    engine.Indoor[m] = flag();
    engine.MetalCover[m] = flag();
    engine.LongService[m] = flag();
    for (double& value : engine.ParamSet[m]) value = RandomValue(random);
    // Even passes run the engine straight on the random slots; odd passes go through the command,
    // which gets a fresh random text at each call of its reader.
    if (i % 2 == 0) {
      engine.RunCalculation();
    } else {
      CalculateCommand(
          engine, formats, [&](int) { return RandomText(random); }, [](int, const std::string&) {}, display);
    }
  }
}

}  // namespace
