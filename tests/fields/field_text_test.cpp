/*
 * Checks the way from typed text to a stored number and back to shown text. Tables of cases first
 * pin down the free functions that read numbers, derive a printf format from a typed text, print
 * values and look up field slots and their places. The fixture then joins them: a map of texts
 * plays the window's fields, a calculation reads them into the engine and the shared formats, and
 * re-entering a mode writes its stored values back. Its tests therefore depend on order, since
 * texts, formats and engine keep their state from one calculation to the next.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cstdint>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <cstdio>
#include <random>
#include <limits>
#include <map>
#include <optional>
#include <string>

#include "fields/calc_engine.h"
#include "fields/field_table.h"
#include "fields/field_text.h"
#include "recording_display.h"

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

// The rule skips leading C white space, takes the longest decimal number it can and ignores the
// rest; with no number at the start it gives 0. So "0x10" stops at the x and reads 0, "1e+" drops
// the unfinished exponent and reads 1, and "1e2.5" reads 1e2 = 100. Words such as "inf" are not
// numbers, but a number too large still overflows to infinity.
TEST(ReadNumber, TheWindowsRuleNotStrtod) {
  struct Case {
    const char* text;
    double value;
  };
  // clang-format off
  const Case cases[] = {
      {"20", 20},       {"  -3.5x", -3.5},   {"+.5e-1", 0.05}, {"5.", 5},         {".5", 0.5},
      {".", 0},         {"", 0},             {"inf", 0},       {"nan", 0},        {"-inf", 0},
      {"0x10", 0},      {"1e", 1},           {"1e+", 1},       {"1E3", 1000},     {"2e-3mm", 0.002},
      {"1,5", 1},       {"\t\n\v\f\r 7", 7}, {"--1", 0},       {"+-1", 0},        {"1.2.3", 1.2},
      {"1e999", kInf},  {"-1e999", -kInf},   {"1e-999", 0},    {"0.000e999", 0},  {"  ", 0},
      {"\xc2\xa0" "5", 0},  // a no-break space is not C white space
      {"108", 108},     {"0.555", 0.555},    {"12.5  ", 12.5}, {"007", 7},        {"1e2.5", 100},
      // Signs and digits alone are read straight as whole numbers, up to fifteen digits; the
      // sixteenth goes the general way, which rounds 2^53 + 1 to even.
      {"+15", 15},      {"-", 0},            {"+", 0},         {"123456789012345", 123456789012345.0},
      {"9007199254740993", 9007199254740992.0},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ReadNumber(c.text), c.value);
  }
  // Needs a check of its own, because 0.0 and -0.0 compare equal and the table could not tell them
  // apart.
  EXPECT_TRUE(std::signbit(ReadNumber("-0")));
}

// Short decimal texts are read the quick way: they must come to the very double the C library
// reads, with a point or a comma, of every length up to and past the quick way's fifteen digits.
TEST(ReadNumber, ShortDecimalsReadAsTheCLibraryReadsThem) {
  // A fixed seed gives the same texts on every run, so a failure can be repeated.
  std::mt19937_64 random(20261217);
  for (int i = 0; i < 200000; ++i) {
    std::string text = i % 3 == 0 ? "-" : (i % 3 == 1 ? "+" : "");
    const int digits = 1 + static_cast<int>(random() % 17);
    // The remainder runs from 0 to digits + 1, so point runs from -1 to digits. With three digits,
    // 0 gives ".123", 2 gives "12.3", 3 gives "123." and -1 gives "123".
    const int point = static_cast<int>(random() % (digits + 2)) - 1;  // -1: no point
    for (int d = 0; d < digits; ++d) {
      if (d == point) text += '.';
      text += static_cast<char>('0' + random() % 10);
    }
    // The loop above stops at digits - 1, so a point after the last digit has to be added here.
    if (point == digits) text += '.';
    SCOPED_TRACE(text);
    const double expected = std::strtod(text.c_str(), nullptr);
    const double read = ReadNumber(text);
    // Compares the bytes, not the values: a result off by the last bit fails, and so does a lost
    // minus on a zero such as "-.0".
    ASSERT_EQ(std::memcmp(&read, &expected, sizeof read), 0) << read << " against " << expected;
    ASSERT_EQ(NumberTextLength(text), text.size());
    std::string withComma = text;
    // The text has at most one point, so this makes at most one comma; without a point both fields
    // below are the same text.
    std::replace(withComma.begin(), withComma.end(), '.', ',');
    for (const std::string& field : {text, withComma}) {
      const std::optional<double> whole = ReadWholeFieldNumber(field);
      ASSERT_TRUE(whole.has_value()) << field;
      ASSERT_EQ(std::memcmp(&*whole, &expected, sizeof expected), 0) << field;
      const double read = ReadFieldNumber(field);
      ASSERT_EQ(std::memcmp(&read, &expected, sizeof expected), 0) << field;
    }
  }
}

// What a list's number cell holds: a text the rule reads to its end, with a decimal comma.
TEST(ReadWholeFieldNumber, OnlyTextsTheRuleReadsWhole) {
  struct Case {
    const char* text;
    std::optional<double> value;
  };
  // clang-format off
  const Case cases[] = {
      {"20", 20.0},   {"5,5", 5.5},   {"5,", 5.0},          {"1e3", 1000.0},  {"-0,25", -0.25},
      {" 12", 12.0},  {"12 ", {}},    {"1,2,3", {}},        {"", {}},         {"x", {}},
      {"1e", {}},     {"+", {}},      {"1.5", 1.5},
      // a comma and a point are one point too many, whichever comes first
      {"1.5,2", {}},  {"1,5.2", {}},  {",", {}},            {",5", 0.5},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // An empty optional equals only another empty one, so "" must give no value at all, not 0.
    // Blanks are treated unevenly: " 12" is read whole, while the blank after "12 " is left over
    // and refuses the text.
    EXPECT_EQ(ReadWholeFieldNumber(c.text), c.value);
    // The same number the field's reading gives, when there is one.
    if (c.value) {
      EXPECT_EQ(ReadFieldNumber(c.text), *c.value);
    }
  }
}

// The result line, written over a text that held a longer one before, as a list reuses it.
TEST(ThicknessLine, WrittenOverAnEarlierLineIsTheSame) {
  // Longer than every line written below, so a write that did not cut off the old end would leave
  // some of it showing. The loop does not reset the line either: each thickness is written over
  // the one before.
  std::string line = "Толщина тепловой изоляции = 1234567,8 мм and more";
  for (const double thickness : {0.093689, 0.0, -0.002, 1.2345678, std::nan("")}) {
    SetThicknessLine(line, thickness);
    EXPECT_EQ(line, ThicknessLine(thickness));
  }
}

TEST(FirstSwaps, OnlyTheFirstSeparatorChanges) {
  EXPECT_EQ(FirstCommaToPoint("1,5,2"), "1.5,2");
  EXPECT_EQ(FirstCommaToPoint("15"), "15");
  EXPECT_EQ(FirstPointToComma("1.5.2"), "1,5.2");
}

// Each character after the first point counts as a decimal, digit or not, up to seven, and the
// width is the decimals plus two. "12.5  " has three characters there, hence %5.3f. "1.мм" has
// two, so letters are counted and not their UTF-8 bytes. Without a point the format is %1.0f.
TEST(MakeFieldFormat, DecimalsFollowTheTextAfterThePoint) {
  struct Case {
    const char* text;
    const char* format;
  };
  // clang-format off
  const Case cases[] = {
      {"20", "%1.0f"},          {"0.35", "%4.2f"},        {"5.0", "%3.1f"},   {"12.", "%2.0f"},
      {"0.555", "%5.3f"},       {"12.5  ", "%5.3f"},      {"1.ab", "%4.2f"},  {"1.мм", "%4.2f"},
      {"1.1234567", "%9.7f"},   {"1.123456789012", "%9.7f"}, {"", "%1.0f"},   {"1.2.3", "%5.3f"},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(MakeFieldFormat(c.text), c.format);
  }
}

// The width is only a minimum: 108 under %3.1f prints all five characters of "108,0". A small
// negative value keeps its sign when it rounds to zero.
TEST(FormatValue, PrintfFixedWithADecimalComma) {
  struct Case {
    const char* format;
    double value;
    const char* text;
  };
  // clang-format off
  const Case cases[] = {
      {"%5.3f", 0.555, "0,555"},  {"%3.1f", 108, "108,0"},   {"%3.1f", -40, "-40,0"},
      {"%3.1f", 0.555, "0,6"},    {"%1.0f", 1420, "1420"},   {"%4.2f", 0.35, "0,35"},
      {"%9.7f", 1.0 / 3, "0,3333333"}, {"%3.1f", 146, "146,0"}, {"%5.3f", 12.5, "12,500"},
      {"%2.0f", 12, "12"},        {"%3.1f", -0.00001, "-0,0"},
      // formats are ours; anything else falls back to whole numbers and never reaches printf
      {"%s", 2, "2"},             {"%n", 3, "3"},            {"%999.999f", 4, "4"},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.format);
    EXPECT_EQ(FormatValue(c.format, c.value), c.text);
  }
}

// The thickness comes in metres: 0.09369 × 1000 = 93.69, shown as 93,7.
TEST(ThicknessLine, MillimetresWithOneDecimal) {
  EXPECT_EQ(ThicknessLine(0.09369), "Толщина тепловой изоляции = 93,7 мм");
  EXPECT_EQ(ThicknessLine(0.0), "Толщина тепловой изоляции = 0,0 мм");
  EXPECT_EQ(ThicknessLine(-0.00001), "Толщина тепловой изоляции = -0,0 мм");
  EXPECT_EQ(ThicknessLine(1.5), "Толщина тепловой изоляции = 1500,0 мм");
}

TEST(FieldTable, TwentyNineFieldsWithTheirTexts) {
  constexpr int kEmptySlot = 26;  // holds nothing
  for (int slot = 1; slot < kFieldSlotLimit; ++slot) {
    SCOPED_TRACE(slot);
    // These slots have no field, so the lookup must give null for them and the two functions must
    // agree on every slot.
    const bool hasField = slot != slot::Alpha && slot != slot::ChannelAlpha && slot != kEmptySlot;
    EXPECT_EQ(SlotHasField(slot), hasField);
    EXPECT_EQ(FindField(slot) != nullptr, hasField);
  }
  EXPECT_STREQ(InitialFieldText(slot::NormFlux), "20,0");
  EXPECT_STREQ(InitialFieldText(slot::ChannelHeight), "0,555");
  EXPECT_STREQ(InitialFieldText(slot::Alpha), "");
  EXPECT_STREQ(FindField(slot::StopHours)->caption, " Время отсутствия движения (час) = ");
}

TEST(LayoutTables, PlacedFieldsPerMode) {
  const std::map<int, std::map<int, int>> screenTops = {
      {1, {{slot::AirTemp, 72}, {slot::PipeDiameter, 104}, {slot::CoolantTemp, 136}, {slot::NormFlux, 200}}},
      {2, {{slot::AirTemp, 72}, {slot::PipeDiameter, 104}, {slot::CoolantTemp, 136}, {slot::Humidity, 200}}},
      {3,
       {{slot::AirTemp, 72}, {slot::PipeDiameter, 104}, {slot::CoolantTemp, 136}, {slot::SurfaceTemp, 200}}},
      {4,
       {{slot::AirTemp, 72},
        {slot::PipeDiameter, 104},
        {slot::WallMm, 136},
        {slot::WaterTemp, 168},
        {slot::StopHours, 200}}},
      {5,
       {{slot::GroundTemp, 72},
        {slot::GroundLambda, 104},
        {slot::ChannelDepth, 136},
        {slot::ChannelHeight, 168},
        {slot::ChannelWidth, 200},
        {slot::ChannelPipeDiameter, 232},
        {slot::SupplyTemp, 264},
        {slot::ReturnTemp, 296}}},
  };
  // Goes through every mode and slot, not just those in the map, so a field placed where none is
  // expected fails too.
  for (int mode = 0; mode < kModeCount; ++mode) {
    for (int slot = 0; slot < kFieldSlotLimit; ++slot) {
      SCOPED_TRACE(std::to_string(mode) + "/" + std::to_string(slot));
      // The count comes first because at() throws for a mode the map does not list, such as 0.
      const auto placed = screenTops.count(mode) ? screenTops.at(mode).count(slot) : 0;
      const Placement* place = PlacementOf(mode, slot);
      // An assertion that ends the test, since the lines below dereference the pointer.
      ASSERT_EQ(place != nullptr, placed != 0);
      if (placed) {
        EXPECT_EQ(place->left, 416);
        EXPECT_EQ(place->top, screenTops.at(mode).at(slot));
      }
    }
  }
}

// The window's fields as plain texts, with the initial texts of the field table.
class FieldsFixture : public ::testing::Test {
 protected:
  FieldsFixture() {
    for (const FieldRow& f : FieldTable) texts[f.slot] = f.initialText;
  }
  // Set CurMode, and IsPipe where it matters, before calling this: the mode decides which texts
  // are read.
  void Calculate() {
    CalculateCommand(
        engine, formats, [this](int slot) { return texts[slot]; },
        [this](int slot, const std::string& text) { texts[slot] = text; }, display);
  }
  // A mode not calculated yet shows nothing stored, so the texts stay as the previous mode left
  // them.
  void Enter(int mode) {
    engine.CurMode = mode;
    if (engine.Computed[mode]) {
      ShowStoredValues(
          engine, formats, [this](int slot, const std::string& text) { texts[slot] = text; }, display);
    }
  }

  std::map<int, std::string> texts;
  // Must stay above the engine, which is constructed from it: members are built in the order they
  // are declared.
  RecordingDisplay display;
  CalcEngine engine{display};
  FieldFormats formats;
};

// The norm field starts as "20,0", which gives it one decimal, so the calculated norm shows as
// "146,0". The diameter is typed as 108 mm, stored as 0.108 m and written back as 108.
TEST_F(FieldsFixture, ModeOneWorkedExampleShowsTheNormAndTheResultTwice) {
  engine.CurMode = 1;
  engine.IsPipe[1] = 1;
  Calculate();
  EXPECT_EQ(texts[slot::NormFlux], "146,0");
  EXPECT_EQ(texts[slot::PipeDiameter], "108");
  EXPECT_EQ(texts[slot::AirTemp], "20");
  EXPECT_EQ(display.calls, (std::vector<std::string>{"mm:93.7", "mm:93.7"}));
  EXPECT_DOUBLE_EQ(engine.S(slot::PipeDiameter), 0.108);
}

TEST_F(FieldsFixture, OnlyTheFieldsOfTheModeAreRead) {
  engine.CurMode = 4;
  texts[slot::CoolantTemp] = "999";
  Calculate();
  // The 999 typed above belongs to a field mode 4 does not have, so it reaches neither the stored
  // value nor the format.
  EXPECT_EQ(engine.S(slot::CoolantTemp), 0.0);
  EXPECT_EQ(engine.S(slot::WallMm), 5.0);
  EXPECT_EQ(formats.FieldFormat[slot::CoolantTemp], "");
  EXPECT_EQ(formats.FieldFormat[slot::WallMm], "%3.1f");
  EXPECT_EQ(display.calls,
            (std::vector<std::string>{"mm:0.0", "box:При заданных условиях замерзание исключено"}));
  EXPECT_EQ(texts[slot::WallMm], "5,0");  // modes 2..5 write nothing back
}

TEST_F(FieldsFixture, FlatSurfaceWritesBackTheDiameterAs1420) {
  engine.CurMode = 1;
  Calculate();
  EXPECT_EQ(texts[slot::PipeDiameter], "1420");
  engine.IsPipe[1] = 1;
  Calculate();  // the pipe now reads 1420 mm and uses the flat-surface row
  EXPECT_DOUBLE_EQ(engine.S(slot::PipeDiameter), 1.42);
}

TEST_F(FieldsFixture, FormatsAreSharedAcrossModes) {
  engine.CurMode = 1;
  texts[slot::AirTemp] = "20";
  Calculate();
  engine.CurMode = 2;
  texts[slot::AirTemp] = "20,5";
  texts[slot::CoolantTemp] = "5";
  texts[slot::Humidity] = "60";
  Calculate();
  // A slot has one format for all modes. Mode 1 left %1.0f for "20", then "20,5" in mode 2 made it
  // %3.1f, so mode 1's stored 20 comes back as "20,0".
  Enter(1);
  EXPECT_EQ(texts[slot::AirTemp], "20,0");
}

// Only the first comma becomes a point, so "1,5,2" turns into "1.5,2" and reads 1.5. The format
// still counts the three characters after the point, which is why 1,500 is shown.
TEST_F(FieldsFixture, TextsAreReadByTheRuleAndComeBackInTheirFormat) {
  struct Case {
    const char* typed;
    double read;
    const char* shown;  // mode 1 writes its fields back
  };
  const Case cases[] = {
      {"12,5  ", 12.5, "12,500"},  // trailing blanks count as decimals
      {"1,5,2", 1.5, "1,500"},     // the second comma ends the number
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    engine.CurMode = 1;
    texts[slot::AirTemp] = c.typed;
    Calculate();
    EXPECT_EQ(engine.ParamSet[1][slot::AirTemp], c.read);
    EXPECT_EQ(texts[slot::AirTemp], c.shown);
  }
}

// Twelve decimals are cut to seven in the format, and the value is rounded to match. The
// neighbouring formats must stay as their own texts made them.
TEST_F(FieldsFixture, LongDecimalsKeepSevenAndTouchNoOtherFormat) {
  engine.CurMode = 1;
  texts[slot::AirTemp] = "0,123456789012";
  Calculate();
  EXPECT_EQ(formats.FieldFormat[slot::AirTemp], "%9.7f");
  EXPECT_EQ(formats.FieldFormat[slot::CoolantTemp], "%1.0f");
  EXPECT_EQ(formats.FieldFormat[slot::NormFlux], "%3.1f");
  EXPECT_EQ(texts[slot::AirTemp], "0,1234568");
}

TEST_F(FieldsFixture, ChannelDiameterIsMillimetresOnScreen) {
  engine.CurMode = 5;
  texts[slot::ChannelPipeDiameter] = "530";
  Calculate();
  EXPECT_DOUBLE_EQ(engine.S(slot::ChannelPipeDiameter), 0.53);
  // Stored as 0.53 m and turned back to millimetres for the screen, while the channel height is in
  // metres on both sides.
  EXPECT_EQ(StoredValueText(engine, formats, slot::ChannelPipeDiameter), "530");
  EXPECT_EQ(StoredValueText(engine, formats, slot::ChannelHeight), "0,555");
}

TEST_F(FieldsFixture, StoredValuesComeBackAfterAnotherModeChangedTheFields) {
  engine.CurMode = 3;
  engine.IsPipe[3] = 1;
  texts[slot::SurfaceTemp] = "45";
  Calculate();
  ASSERT_EQ(display.calls.back(), "mm:58.7");
  // Mode 1 now overwrites texts that mode 3 also uses; mode 3's numbers survive because each mode
  // has its own parameter set.
  engine.CurMode = 1;
  texts[slot::AirTemp] = "-5";
  texts[slot::CoolantTemp] = "90";
  Calculate();
  // Cleared so that the last check sees only what re-entering the mode displays.
  display.Clear();
  Enter(3);
  EXPECT_EQ(texts[slot::AirTemp], "20");
  EXPECT_EQ(texts[slot::CoolantTemp], "350");
  EXPECT_EQ(texts[slot::SurfaceTemp], "45");
  EXPECT_EQ(display.calls, std::vector<std::string>{"mm:58.7"});
}

}  // namespace
