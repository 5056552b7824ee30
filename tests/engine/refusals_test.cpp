// The refusal table: every message written from a row's limits must be the text the program has
// always shown (the Russian) and lavior-calc has always written (the English). The texts below
// are the user-visible contract, written out in full.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/refusals.h"
#include "engine/tables.h"

namespace {

struct OwnLimitsCase {
  Refusal refusal;
  const char* russian;
};

// The rows whose texts name limits of their own.
const OwnLimitsCase kOwnLimits[] = {
    {Refusal::PipeBeyondNorms,
     "Нормы заданы для труб диаметром до 1020 мм\n Трубу большего диаметра рассчитайте\n как плоскую "
     "поверхность"},
    {Refusal::AirTempRange, "Диапазон температуры воздуха\n от -40С до +50С"},
    {Refusal::HumidityRange, "Относительная влажность воздуха\n от 10% до 95%"},
    {Refusal::DewPointBelowTable, "Точка росы ниже -40С\n Расчет невозможен"},
    {Refusal::WaterBelowZero, "Температура воды должна быть не ниже 0С\n Расчет невозможен"},
    {Refusal::CompactionBelowOne, "Коэффициент уплотнения K c должен быть не меньше 1"},
    {Refusal::TooManyLayers,
     "Толщина больше, чем набирается из 100 слоев изделия: проверьте исходные данные"},
};

TEST(Refusals, TextsWrittenFromTheirOwnLimits) {
  for (const OwnLimitsCase& c : kOwnLimits) {
    SCOPED_TRACE(c.russian);
    EXPECT_STREQ(RefusalText(c.refusal), c.russian);
  }
}

// A table's range messages, from its first and last keys.
TEST(Refusals, TableRangeTextsFromEachTablesKeys) {
  struct Case {
    const KeyedTable* table;
    const char* column;
    const char* row;
  };
  const Case cases[] = {
      {&NormOutdoorLong, "Температура теплоносителя\nдолжна быть от 20C до 600C",
       "Диаметр трубы должен быть от 0.018м до 1.420м"},
      {&NormIndoorShort, "Температура теплоносителя\nдолжна быть от 20C до 600C",
       "Диаметр трубы должен быть от 0.018м до 1.420м"},
      {&ChannelNormOver5000, "Температура теплоносителя\nдолжна быть от 65C до 110C",
       "Диаметр трубы должен быть от 0.032м до 1.420м"},
      {&ChannelNormUpTo5000, "Температура теплоносителя\nдолжна быть от 65C до 110C",
       "Диаметр трубы должен быть от 0.032м до 1.420м"},
      {&VapourPressureTable, "Температура теплоносителя\nдолжна быть от -40C до 51C",
       "Диаметр трубы должен быть от 1.000м до 1.000м"},
      {&DewPointTable, "Температура теплоносителя\nдолжна быть от 0C до 97C",
       "Диаметр трубы должен быть от 1.000м до 1.000м"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.table->name);
    EXPECT_STREQ(c.table->columnRangeMessage, c.column);
    EXPECT_STREQ(c.table->rowRangeMessage, c.row);
  }
}

// lavior-calc's words for a list row's cell, in English and in Russian, with the row's limits or
// the caller's (a setting's range; the count and range of stock thicknesses).
TEST(Refusals, CellTextsInBothLanguages) {
  struct Case {
    Refusal refusal;
    std::initializer_list<double> limits;
    const char* english;
    const char* russian;
  };
  const Case cases[] = {
      {Refusal::ModeCell, {1, 5}, " is not 1..5", " — не режим 1–5"},
      {Refusal::FlagCell, {0, 1}, " is not 0 or 1", " — не 0 и не 1"},
      {Refusal::NotANumber, {}, " is not a number", " — не число"},
      {Refusal::NormBaseCell, {}, " is not snip or sp61", " — не snip и не sp61"},
      {Refusal::SettingOutOfRange, {0.5, 2}, " is outside 0,5 to 2", " — вне пределов от 0,5 до 2"},
      {Refusal::SettingOutOfRange, {1, 1.15}, " is outside 1 to 1,15", " — вне пределов от 1 до 1,15"},
      {Refusal::RunBelowZero, {0}, " is below 0", " — меньше 0"},
      {Refusal::RunBeyondARow,
       {NAN, 1e6},
       " is above 1000000, more than a row of a list is",
       " — больше 1000000, такой строки списка не бывает"},
      {Refusal::StockReadsTwoWays,
       {},
       " reads two ways: write thicknesses between blanks (40 50), a fraction with a point (40.5)",
       " — читается двояко: толщины пишутся через пробел (40 50), дробная — с точкой (40.5)"},
      {Refusal::StockListInvalid,
       {1, 30, 5, 500},
       " is not 1 to 30 rising thicknesses of 5 to 500 mm between blanks",
       " — не от 1 до 30 возрастающих толщин от 5 до 500 мм через пробел"},
      {Refusal::Sp61CoefficientUnderSnip,
       {},
       " counts with norms sp61 only, and the row is sized to snip",
       " — учитывается только с нормами sp61, а строка считается по snip"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.english);
    EXPECT_EQ(RefusalText(c.refusal, Language::English, c.limits), c.english);
    EXPECT_EQ(RefusalText(c.refusal, Language::Russian, c.limits), c.russian);
  }
  // The row's own limits are the ones the texts above were given.
  EXPECT_EQ(LowestAllowed(Refusal::ModeCell), 1.0);
  EXPECT_EQ(HighestAllowed(Refusal::ModeCell), 5.0);
  EXPECT_EQ(HighestAllowed(Refusal::RunBeyondARow), 1e6);
}

// The checks read the limits the texts name: a value at a limit passes, one beyond is refused.
TEST(Refusals, LimitsAreTheOnesTheTextsName) {
  EXPECT_EQ(LowestAllowed(Refusal::AirTempRange), -40.0);
  EXPECT_EQ(HighestAllowed(Refusal::AirTempRange), 50.0);
  EXPECT_EQ(LowestAllowed(Refusal::HumidityRange), 10.0);
  EXPECT_EQ(HighestAllowed(Refusal::HumidityRange), 95.0);
  EXPECT_EQ(HighestAllowed(Refusal::PipeBeyondNorms), kLargestNormPipe);
  EXPECT_EQ(HighestAllowed(Refusal::TooManyLayers), kMaxLayers);
  EXPECT_TRUE(std::isnan(LowestAllowed(Refusal::NoHeatLoss)));
}

}  // namespace
