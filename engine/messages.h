/*
 * Holds the fixed Russian texts as plain C strings, with no logic of their own. Being inline
 * constexpr, each constant is one object shared by all the sources that include it. Several texts
 * spell out a limit as digits, such as 1020 mm or 10% to 95%, and nothing ties those digits to the
 * values the calculations compare with, so a changed limit has to be changed here by hand too.
 */
#pragma once

// Every fixed text the calculations show in a message box.
namespace messages {
// modes 2, 3 and 4: the blank item of the diameter list
inline constexpr const char* DiameterNotPositive = "Диаметр трубы должен быть больше нуля";
// mode 1
inline constexpr const char* NoHeatLoss = "При заданных условиях тепловые потери исключены";
// Mode 1 gives this under the built-in norms only after the lookup has succeeded, for a pipe
// larger than kLargestNormPipe.
inline constexpr const char* PipeBeyondNorms =
    "Нормы заданы для труб диаметром до 1020 мм\n Трубу большего диаметра рассчитайте\n как плоскую "
    "поверхность";
// mode 1 under SP 61.13330.2012
inline constexpr const char* Sp61TemperatureRange =
    "Температура теплоносителя вне таблицы норм\nСП 61.13330.2012";
// Names only the lower end: mode 1 reads a pipe above the largest row from the flat-surface row,
// so only too small a diameter fails the row check.
inline constexpr const char* Sp61DiameterRange =
    "Диаметр трубы меньше наименьшего\nв таблице норм СП 61.13330.2012";
inline constexpr const char* Sp61TableMissing =
    "Таблица норм СП 61.13330.2012 не загружена\n Расчет невозможен";
// The supply pipe is named because mode 5 uses its temperature as the column key; the return
// temperature takes no part in the lookup.
inline constexpr const char* Sp61ChannelTemperatureRange =
    "Температура в подающей трубе вне таблицы норм\nСП 61.13330.2012 для канала";
// Covers both ends of the table, as mode 5 has no flat-surface row to fall back on.
inline constexpr const char* Sp61ChannelDiameterRange =
    "Диаметр трубы вне таблицы норм\nСП 61.13330.2012 для канала";
inline constexpr const char* Sp61ChannelTableMissing =
    "Таблица норм СП 61.13330.2012 для канала не загружена\n Расчет невозможен";
inline constexpr const char* Sp61NormNotPositive =
    "Норма плотности теплового потока из таблицы\nСП 61.13330.2012 не больше нуля\n Расчет невозможен";
// Infinite values and values that are not numbers get this text too. Mode 5 tests only K and K
// reg.
inline constexpr const char* CoefficientNotPositive = "Коэффициенты K, K рег и α должны быть больше нуля";
// mode 2
inline constexpr const char* NoCondensation = "При заданном перепаде температур\n конденсация исключена";
inline constexpr const char* AirTempRange = "Диапазон температуры воздуха\n от -40С до +50С";
inline constexpr const char* HumidityRange = "Относительная влажность воздуха\n от 10% до 95%";
inline constexpr const char* DewPointBelowTable = "Точка росы ниже -40С\n Расчет невозможен";
// mode 3
inline constexpr const char* SurfaceBelowAir =
    "Температура на поверхности ниже температуры среды\n Расчет невозможен";
inline constexpr const char* InsulationNotNeeded = "При заданном перепаде температур\n изоляция не нужна";
// mode 4
inline constexpr const char* NoFreezing = "При заданных условиях замерзание исключено";
inline constexpr const char* WaterBelowZero = "Температура воды должна быть не ниже 0С\n Расчет невозможен";
// Equality is refused as well: a 50 mm pipe may have a 20 mm wall, which leaves a 10 mm bore, but
// not a 30 mm one.
inline constexpr const char* WallTooThick = "Толщина стенки должна быть меньше\n половины диаметра трубы";
inline constexpr const char* NoCoolingDifference =
    "Средняя температура воды равна\n температуре воздуха\n Расчет невозможен";
// modes 1 to 4: a thickness that is no finite number, and mode 4's range check
inline constexpr const char* Infeasible = "Заданы невыполнимые условия";
// mode 5
inline constexpr const char* ChannelAtSurface =
    "Ошибка в исходных данных\nКанал выходит на поверхность земли";
inline constexpr const char* ChannelMismatch =
    "Ошибка в исходных данных\nПроверьте соответствие\nдиаметров труб и размеров канала";
// This text and the next belong to warnings: mode 5 still finishes with its thickness, and one
// calculation can raise both.
inline constexpr const char* ChannelTooNarrow = "Ширина канала недостаточна";
inline constexpr const char* ChannelTooLow = "Высота канала недостаточна";
// the product to order
inline constexpr const char* NothingToOrder = "Изоляция по этому условию не нужна: заказывать нечего";
inline constexpr const char* CompactionBelowOne = "Коэффициент уплотнения K c должен быть не меньше 1";
inline constexpr const char* StockNotRising = "Толщины изделия должны быть больше нуля и возрастать";
inline constexpr const char* TooManyLayers =
    "Толщина больше, чем набирается из 100 слоев изделия: проверьте исходные данные";
inline constexpr const char* RunNegative =
    "Длина трубопровода или площадь поверхности не может быть меньше нуля";
inline constexpr const char* DesignRefusedNothingToOrder = "Расчет отклонен: заказывать нечего";
// the check at the installed thickness
inline constexpr const char* DesignRefused = "Расчет отклонен: проверять нечего";
inline constexpr const char* InstalledNotALength = "Толщина установленного слоя должна быть не меньше нуля";
}  // namespace messages
