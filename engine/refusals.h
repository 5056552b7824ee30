#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>
#include <limits>
#include <string>

#include "modes.h"
#include "physical_constants.h"
#include "product_order.h"
#include "refusal_text.h"
#include "tables.h"

// Every refusal the program says, one row each: its code, the limits it holds an input to, and
// its words — Russian as the window shows them, English where lavior-calc says it in a row's
// error. A message that names a limit is written from the row's limits ({0} the first, {1} the
// second), so a limit is typed once. Where the limits are the caller's (a table's first and last
// keys, a setting's range) the row has none and the caller gives them.
enum class Refusal {
  // modes 1 to 5
  DiameterNotPositive,
  NoHeatLoss,
  PipeBeyondNorms,
  Sp61TemperatureRange,
  Sp61DiameterRange,
  Sp61TableMissing,
  Sp61ChannelTemperatureRange,
  Sp61ChannelDiameterRange,
  Sp61ChannelTableMissing,
  Sp61NormNotPositive,
  CoefficientNotPositive,
  NoCondensation,
  AirTempRange,
  HumidityRange,
  DewPointBelowTable,
  SurfaceBelowAir,
  InsulationNotNeeded,
  NoFreezing,
  WaterBelowZero,
  WallTooThick,
  NoCoolingDifference,
  Infeasible,
  ChannelAtSurface,
  ChannelMismatch,
  ChannelTooNarrow,
  ChannelTooLow,
  TableTemperatureRange,
  TableDiameterRange,
  // the product to order and the check at the installed thickness
  NothingToOrder,
  CompactionBelowOne,
  StockNotRising,
  TooManyLayers,
  RunNegative,
  DesignRefusedNothingToOrder,
  DesignRefused,
  InstalledNotALength,
  // a cell of a list row, said after the cell
  ModeCell,
  FlagCell,
  NotANumber,
  NormBaseCell,
  SettingOutOfRange,
  RunBelowZero,
  RunBeyondARow,
  StockReadsTwoWays,
  StockListInvalid,
  Sp61CoefficientUnderSnip,
};

struct RefusalRow {
  Refusal refusal;
  std::array<double, 2> limits;  // lowest and highest allowed; not a number where there is none
  LimitStyle style;              // how the texts write the limits
  const char* russian;           // as the program shows it
  const char* english;           // lavior-calc's words, or nullptr where it has none of its own
};

// A limit the row has not got.
inline constexpr double kNoLimit = std::numeric_limits<double>::quiet_NaN();
inline constexpr std::array<double, 2> kNoLimits = {kNoLimit, kNoLimit};

namespace refusal_limits {
// The tables of mode 2 start at −40 °C: the air, and so the lowest dew point they give.
inline constexpr double kLowestAirTemp = -40.0;
// The most metres of pipe or square metres of surface a row may count material for: a thousand
// kilometres, or a square kilometre. Beyond it the value is a typo, and near the largest double
// the material and cladding would be numbers of hundreds of digits or no number at all.
inline constexpr double kLargestRun = 1e6;
}  // namespace refusal_limits

// clang-format off
inline constexpr std::array kRefusals = {
    // modes 2, 3 and 4: the blank item of the diameter list
    RefusalRow{Refusal::DiameterNotPositive, kNoLimits, LimitStyle::Whole,
               "Диаметр трубы должен быть больше нуля", nullptr},
    // mode 1
    RefusalRow{Refusal::NoHeatLoss, kNoLimits, LimitStyle::Whole,
               "При заданных условиях тепловые потери исключены", nullptr},
    RefusalRow{Refusal::PipeBeyondNorms, {kNoLimit, kLargestNormPipe}, LimitStyle::Millimetres,
               "Нормы заданы для труб диаметром до {1} мм\n Трубу большего диаметра рассчитайте\n"
               " как плоскую поверхность", nullptr},
    // mode 1 under SP 61.13330.2012
    RefusalRow{Refusal::Sp61TemperatureRange, kNoLimits, LimitStyle::Whole,
               "Температура теплоносителя вне таблицы норм\nСП 61.13330.2012", nullptr},
    RefusalRow{Refusal::Sp61DiameterRange, kNoLimits, LimitStyle::Whole,
               "Диаметр трубы меньше наименьшего\nв таблице норм СП 61.13330.2012", nullptr},
    RefusalRow{Refusal::Sp61TableMissing, kNoLimits, LimitStyle::Whole,
               "Таблица норм СП 61.13330.2012 не загружена\n Расчет невозможен", nullptr},
    RefusalRow{Refusal::Sp61ChannelTemperatureRange, kNoLimits, LimitStyle::Whole,
               "Температура в подающей трубе вне таблицы норм\nСП 61.13330.2012 для канала", nullptr},
    RefusalRow{Refusal::Sp61ChannelDiameterRange, kNoLimits, LimitStyle::Whole,
               "Диаметр трубы вне таблицы норм\nСП 61.13330.2012 для канала", nullptr},
    RefusalRow{Refusal::Sp61ChannelTableMissing, kNoLimits, LimitStyle::Whole,
               "Таблица норм СП 61.13330.2012 для канала не загружена\n Расчет невозможен", nullptr},
    RefusalRow{Refusal::Sp61NormNotPositive, kNoLimits, LimitStyle::Whole,
               "Норма плотности теплового потока из таблицы\nСП 61.13330.2012 не больше нуля\n"
               " Расчет невозможен", nullptr},
    RefusalRow{Refusal::CoefficientNotPositive, kNoLimits, LimitStyle::Whole,
               "Коэффициенты K, K рег и α должны быть больше нуля", nullptr},
    // mode 2
    RefusalRow{Refusal::NoCondensation, kNoLimits, LimitStyle::Whole,
               "При заданном перепаде температур\n конденсация исключена", nullptr},
    RefusalRow{Refusal::AirTempRange, {refusal_limits::kLowestAirTemp, 50.0}, LimitStyle::SignedWhole,
               "Диапазон температуры воздуха\n от {0}С до {1}С", nullptr},
    RefusalRow{Refusal::HumidityRange, {10.0, 95.0}, LimitStyle::Whole,
               "Относительная влажность воздуха\n от {0}% до {1}%", nullptr},
    RefusalRow{Refusal::DewPointBelowTable, {refusal_limits::kLowestAirTemp, kNoLimit}, LimitStyle::Whole,
               "Точка росы ниже {0}С\n Расчет невозможен", nullptr},
    // mode 3
    RefusalRow{Refusal::SurfaceBelowAir, kNoLimits, LimitStyle::Whole,
               "Температура на поверхности ниже температуры среды\n Расчет невозможен", nullptr},
    RefusalRow{Refusal::InsulationNotNeeded, kNoLimits, LimitStyle::Whole,
               "При заданном перепаде температур\n изоляция не нужна", nullptr},
    // mode 4
    RefusalRow{Refusal::NoFreezing, kNoLimits, LimitStyle::Whole,
               "При заданных условиях замерзание исключено", nullptr},
    RefusalRow{Refusal::WaterBelowZero, {physics::kFreezingTemp, kNoLimit}, LimitStyle::Whole,
               "Температура воды должна быть не ниже {0}С\n Расчет невозможен", nullptr},
    RefusalRow{Refusal::WallTooThick, kNoLimits, LimitStyle::Whole,
               "Толщина стенки должна быть меньше\n половины диаметра трубы", nullptr},
    RefusalRow{Refusal::NoCoolingDifference, kNoLimits, LimitStyle::Whole,
               "Средняя температура воды равна\n температуре воздуха\n Расчет невозможен", nullptr},
    // modes 1 to 4: a thickness that is no finite number, and mode 4's range check
    RefusalRow{Refusal::Infeasible, kNoLimits, LimitStyle::Whole,
               "Заданы невыполнимые условия", nullptr},
    // mode 5; the last two are said beside the result, which stands
    RefusalRow{Refusal::ChannelAtSurface, kNoLimits, LimitStyle::Whole,
               "Ошибка в исходных данных\nКанал выходит на поверхность земли", nullptr},
    RefusalRow{Refusal::ChannelMismatch, kNoLimits, LimitStyle::Whole,
               "Ошибка в исходных данных\nПроверьте соответствие\nдиаметров труб и размеров канала", nullptr},
    RefusalRow{Refusal::ChannelTooNarrow, kNoLimits, LimitStyle::Whole,
               "Ширина канала недостаточна", nullptr},
    RefusalRow{Refusal::ChannelTooLow, kNoLimits, LimitStyle::Whole,
               "Высота канала недостаточна", nullptr},
    // a key outside a built-in table, the limits its first and last keys (tables.cpp); the texts
    // speak of the coolant and the pipe whatever the table holds
    RefusalRow{Refusal::TableTemperatureRange, kNoLimits, LimitStyle::Whole,
               "Температура теплоносителя\nдолжна быть от {0}C до {1}C", nullptr},
    RefusalRow{Refusal::TableDiameterRange, kNoLimits, LimitStyle::ThreePlaces,
               "Диаметр трубы должен быть от {0}м до {1}м", nullptr},
    // the product to order
    RefusalRow{Refusal::NothingToOrder, kNoLimits, LimitStyle::Whole,
               "Изоляция по этому условию не нужна: заказывать нечего", nullptr},
    // mats spring back when fitted: a K_c below 1 would fit thicker than delivered
    RefusalRow{Refusal::CompactionBelowOne, {1.0, kNoLimit}, LimitStyle::Whole,
               "Коэффициент уплотнения K c должен быть не меньше {0}", nullptr},
    RefusalRow{Refusal::StockNotRising, kNoLimits, LimitStyle::Whole,
               "Толщины изделия должны быть больше нуля и возрастать", nullptr},
    RefusalRow{Refusal::TooManyLayers, {kNoLimit, static_cast<double>(kMaxLayers)}, LimitStyle::Whole,
               "Толщина больше, чем набирается из {1} слоев изделия: проверьте исходные данные", nullptr},
    RefusalRow{Refusal::RunNegative, kNoLimits, LimitStyle::Whole,
               "Длина трубопровода или площадь поверхности не может быть меньше нуля", nullptr},
    RefusalRow{Refusal::DesignRefusedNothingToOrder, kNoLimits, LimitStyle::Whole,
               "Расчет отклонен: заказывать нечего", nullptr},
    // the check at the installed thickness
    RefusalRow{Refusal::DesignRefused, kNoLimits, LimitStyle::Whole,
               "Расчет отклонен: проверять нечего", nullptr},
    RefusalRow{Refusal::InstalledNotALength, kNoLimits, LimitStyle::Whole,
               "Толщина установленного слоя должна быть не меньше нуля", nullptr},
    // a list row's cell
    RefusalRow{Refusal::ModeCell, {kFirstMode, kLastMode}, LimitStyle::Whole,
               " — не режим {0}–{1}", " is not {0}..{1}"},
    RefusalRow{Refusal::FlagCell, {0.0, 1.0}, LimitStyle::Whole, " — не {0} и не {1}", " is not {0} or {1}"},
    RefusalRow{Refusal::NotANumber, kNoLimits, LimitStyle::Whole,
               " — не число", " is not a number"},
    RefusalRow{Refusal::NormBaseCell, kNoLimits, LimitStyle::Whole,
               " — не snip и не sp61", " is not snip or sp61"},
    // the limits are the setting's range (fields/design_settings.h)
    RefusalRow{Refusal::SettingOutOfRange, kNoLimits, LimitStyle::Shortest,
               " — вне пределов от {0} до {1}", " is outside {0} to {1}"},
    RefusalRow{Refusal::RunBelowZero, {0.0, kNoLimit}, LimitStyle::Whole,
               " — меньше {0}", " is below {0}"},
    RefusalRow{Refusal::RunBeyondARow, {kNoLimit, refusal_limits::kLargestRun}, LimitStyle::Whole,
               " — больше {1}, такой строки списка не бывает", " is above {1}, more than a row of a list is"},
    RefusalRow{Refusal::StockReadsTwoWays, kNoLimits, LimitStyle::Whole,
               " — читается двояко: толщины пишутся через пробел (40 50), дробная — с точкой (40.5)",
               " reads two ways: write thicknesses between blanks (40 50), a fraction with a point (40.5)"},
    // the limits are how many thicknesses a list may have, then the range of each
    RefusalRow{Refusal::StockListInvalid, kNoLimits, LimitStyle::Shortest,
               " — не от {0} до {1} возрастающих толщин от {2} до {3} мм через пробел",
               " is not {0} to {1} rising thicknesses of {2} to {3} mm between blanks"},
    RefusalRow{Refusal::Sp61CoefficientUnderSnip, kNoLimits, LimitStyle::Whole,
               " — учитывается только с нормами sp61, а строка считается по snip",
               " counts with norms sp61 only, and the row is sized to snip"},
};
// clang-format on

inline constexpr std::size_t kRefusalCount = kRefusals.size();

constexpr const RefusalRow& RefusalRowOf(Refusal refusal) {
  return kRefusals[static_cast<std::size_t>(refusal)];
}

// The lowest and highest value the refusal allows.
constexpr double LowestAllowed(Refusal refusal) {
  return RefusalRowOf(refusal).limits[0];
}
constexpr double HighestAllowed(Refusal refusal) {
  return RefusalRowOf(refusal).limits[1];
}

// The Russian text with the row's own limits written in; one address for the program's life. A
// row whose limits are the caller's keeps its places here: it is written with the form below.
const char* RefusalText(Refusal refusal);

// A text whose limits are the caller's, written as the row writes them.
enum class Language { Russian, English };
std::string RefusalText(Refusal refusal, Language language, std::initializer_list<double> limits);

// The same at compile time, for texts kept as constants (a table's range messages).
constexpr RefusalTextBuffer RefusalTextWith(Refusal refusal, std::initializer_list<double> limits) {
  RefusalTextBuffer text;
  const RefusalRow& row = RefusalRowOf(refusal);
  PutRefusalText(text, row.russian, row.style, limits);
  return text;
}
