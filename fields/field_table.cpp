/*
 * Describes every entry field in one table: its caption, sizes, initial text, hint, unit, pick
 * list, batch column and its place in each mode that shows it. The functions below answer
 * questions about a field by its slot number, through indexes built from the table on first use
 * and kept for the rest of the run. They hand out pointers into the table itself, so callers
 * neither own nor free them. Typed values pass through StoredValue on the way in and ShownValue on
 * the way out, both ruled by the unit in the field's row.
 */
#include "field_table.h"

#include <algorithm>

namespace {

using enum ScreenUnit;
using enum FieldList;

// Every mode stacks its fields at one left edge, 32 pixels apart from the top.
constexpr int kLeft = 416;
// Row n lies at 72 + 32·(n − 1), which brings row 8 to 296. Mode 5 is the only one that fills all
// eight rows; modes 1 to 4 end at row 5.
constexpr int kRow1 = 72;
constexpr int kRow2 = 104;
constexpr int kRow3 = 136;
constexpr int kRow4 = 168;
constexpr int kRow5 = 200;
constexpr int kRow6 = 232;
constexpr int kRow7 = 264;
constexpr int kRow8 = 296;

// In the rows below a field no mode places has no placements; modes 1 to 3 leave row 4 empty.
constexpr std::array<Placement, kMostPlacements> kNowhere{};

}  // namespace

// clang-format off
const std::array<FieldRow, kFieldCount> FieldTable = {{
    // slot, caption, panel width, edit left, edit width, initial text, read-only, hint, unit, pick list, batch column (English, Russian, caption, description), placements
    {slot::AirTemp, " Температура воздуха (0С) =", 211, 170, 33, "20", false, nullptr, AsStored, None, {"air_temp", "темп_воздуха",
     "t воздуха, °C", "Температура окружающего воздуха, °C"},
     {{{1, kLeft, kRow1}, {2, kLeft, kRow1}, {3, kLeft, kRow1}, {4, kLeft, kRow1}}}},
    {slot::PipeDiameter, " Диаметр трубопровода (мм) =", 238, 181, 49, "108", true, nullptr, Millimetres, Diameters, {"pipe_diameter_mm", "диаметр_мм",
     "Ø, мм", "Наружный диаметр трубопровода, мм"},
     {{{1, kLeft, kRow2}, {2, kLeft, kRow2}, {3, kLeft, kRow2}, {4, kLeft, kRow2}}}},
    {slot::CoolantTemp, " Температура теплоносителя (0С) =", 254, 213, 33, "350", false, nullptr, AsStored, None, {"coolant_temp", "темп_теплоносителя",
     "t среды, °C", "Температура теплоносителя (среды), °C"},
     {{{1, kLeft, kRow3}, {2, kLeft, kRow3}, {3, kLeft, kRow3}}}},
    {slot::Thickness, " Толщина изоляции (м) = ", 200, 150, 41, "0,345", false, nullptr, AsStored, None, kNoColumn, kNowhere},
    {slot::NormFlux, " Норма тепловых потерь (Вт/м) =", 244, 195, 41, "20,0", true, "Для справки", AsStored, None, kNoColumn,
     {{{1, kLeft, kRow5}}}},
    {slot::SurfaceTemp, " Заданная температура на поверхности (0С) =", 313, 272, 33, "20", false, nullptr, AsStored, None, {"surface_temp", "темп_поверхности",
     "t пов. задан., °C", "Заданная температура на поверхности изоляции, °C"},
     {{{3, kLeft, kRow5}}}},
    {slot::WallMm, " Толщина стенки трубопровода (мм) =", 273, 224, 41, "5,0", false, nullptr, AsStored, None, {"wall_mm", "стенка_мм",
     "Стенка, мм", "Толщина стенки трубопровода, мм"},
     {{{4, kLeft, kRow3}}}},
    {slot::WallHeatCapacity, " Удельная теплоемкость стенки трубы (кДж/кГ 0С) =", 350, 309, 33, "20", false, nullptr, AsStored, None, kNoColumn, kNowhere},
    {slot::WallDensity, " Плотность материала стенки трубы (кг/куб.м) =", 330, 289, 33, "20", false, nullptr, AsStored, None, kNoColumn, kNowhere},
    {slot::WaterTemp, " Начальная температура воды (0С) =", 261, 220, 33, "20", false, nullptr, AsStored, None, {"water_temp", "темп_воды",
     "t воды, °C", "Начальная температура воды, °C"},
     {{{4, kLeft, kRow4}}}},
    {slot::LiquidDensity, " Плотность жидкости (кГ/куб.м) =", 240, 199, 33, "20", false, nullptr, AsStored, None, kNoColumn, kNowhere},
    {slot::LiquidHeatCapacity, " Удельная теплоемкость жидкости (кДж/кГ 0С) = ", 330, 289, 33, "20", false, nullptr, AsStored, None, kNoColumn, kNowhere},
    {slot::FreezingTemp, " Температура замерзания жидкости (0С) =", 290, 249, 33, "20", false, nullptr, AsStored, None, kNoColumn, kNowhere},
    {slot::LatentHeat, " Скрытая теплота замерзания жидкости (кДж кГ) =", 340, 299, 33, "20", false, nullptr, AsStored, None, kNoColumn, kNowhere},
    {slot::StopHours, " Время отсутствия движения (час) = ", 257, 216, 33, "20", false, nullptr, AsStored, None, {"stop_hours", "простой_ч",
     "Простой, ч", "Время отсутствия движения воды, ч"},
     {{{4, kLeft, kRow5}}}},
    {slot::GroundTemp, " Температура грунта (0С) =", 201, 160, 33, "5", false, nullptr, AsStored, None, {"ground_temp", "темп_грунта",
     "t грунта, °C", "Температура грунта (или воздуха при заложении менее 0,7 м), °C"},
     {{{5, kLeft, kRow1}}}},
    {slot::GroundLambda, " Коэффициент теплопроводности грунта (Вт/м 0С) =", 350, 309, 33, "1,8", false, nullptr, AsStored, None, {"ground_lambda", "лямбда_грунта",
     "λ грунта, Вт/(м·К)", "Коэффициент теплопроводности грунта, Вт/(м·К)"},
     {{{5, kLeft, kRow2}}}},
    {slot::ChannelDepth, " Глубина заложения канала (м) =", 241, 200, 33, "2,0", false, "До оси канала", AsStored, None, {"channel_depth", "глубина_канала",
     "Глубина, м", "Глубина заложения канала до его оси, м"},
     {{{5, kLeft, kRow3}}}},
    {slot::ChannelHeight, " Высота канала (м) =", 177, 128, 41, "0,555", false, nullptr, AsStored, None, {"channel_height", "высота_канала",
     "Высота канала, м", "Высота канала, м"},
     {{{5, kLeft, kRow4}}}},
    {slot::ChannelWidth, " Ширина канала (м) =", 177, 128, 41, "0,555", false, nullptr, AsStored, None, {"channel_width", "ширина_канала",
     "Ширина канала, м", "Ширина канала, м"},
     {{{5, kLeft, kRow5}}}},
    {slot::ChannelPipeDiameter, " Диаметры подающей и обратной трубы (мм) =", 331, 273, 49, "108", true, nullptr, Millimetres, Diameters, {"channel_pipe_mm", "диаметр_труб_мм",
     "Ø труб канала, мм", "Наружный диаметр подающей и обратной труб канала, мм"},
     {{{5, kLeft, kRow6}}}},
    {slot::SupplyTemp, " Температура в подающей трубе (0С) =", 270, 230, 33, "65", true, nullptr, AsStored, SupplyTemperatures, {"supply_temp", "темп_подачи",
     "t подачи, °C", "Температура теплоносителя в подающей трубе, °C"},
     {{{5, kLeft, kRow7}}}},
    {slot::SupplyThickness, " Толщина изоляции подающей трубы (м) =", 290, 249, 41, "0,000", false, nullptr, AsStored, None, kNoColumn, kNowhere},
    {slot::ReturnTemp, " Температура в обратной трубе (0С) =", 263, 222, 33, "50", true, "Для справки", AsStored, None, {"return_temp", "темп_обратки",
     "t обратки, °C", "Температура теплоносителя в обратной трубе, °C"},
     {{{5, kLeft, kRow8}}}},
    {slot::ReturnThickness, " Толщина изоляции обратной трубы (м) =", 290, 249, 33, "20", false, nullptr, AsStored, None, kNoColumn, kNowhere},
    {slot::SupplyLoss, " Тепловые потери в подающей трубе (Вт/м сек) =", 340, 299, 33, "20", false, nullptr, AsStored, None, kNoColumn, kNowhere},
    {slot::ReturnLoss, " Тепловые потери в обратной трубе (Вт/м сек) =", 340, 299, 33, "20", false, nullptr, AsStored, None, kNoColumn, kNowhere},
    {slot::ChannelTemp, " Температура в канале (0С) =", 220, 179, 33, "20", false, nullptr, AsStored, None, kNoColumn, kNowhere},
    {slot::Humidity, " Относительная влажность воздуха (%) =", 295, 246, 41, "20", false, nullptr, AsStored, None, {"humidity", "влажность",
     "φ, %", "Относительная влажность окружающего воздуха, %"},
     {{{2, kLeft, kRow5}}}},
}};
// clang-format on

const FieldRow* FindField(int slot) {
  // Every reading and writing of a field asks, so the search through the table is done once.
  static const std::array<const FieldRow*, kFieldSlotLimit> fieldOfSlot = [] {
    // Starts with every entry null, so a slot number that no row uses stays null and is reported
    // as having no field.
    std::array<const FieldRow*, kFieldSlotLimit> rows{};
    // The slot is used as an index without a test, so each slot in the table has to lie from 0 to
    // kFieldSlotLimit − 1. If two rows shared a slot, the later one would win. kFieldCount must
    // match the number of rows written, since missing ones would be filled with value-initialised
    // rows and indexed here as well.
    for (const FieldRow& field : FieldTable) rows[static_cast<std::size_t>(field.slot)] = &field;
    return rows;
  }();
  // Callers may ask with any number: one outside the range gets null, just like an unused slot
  // inside it.
  if (slot < 0 || slot >= kFieldSlotLimit) return nullptr;
  return fieldOfSlot[static_cast<std::size_t>(slot)];
}

// True also for a field that no mode places, such as slot::Thickness. Whether a field appears in a
// given mode is for PlacementOf to tell.
bool SlotHasField(int slot) {
  return FindField(slot) != nullptr;
}

// An unknown slot gives an empty text rather than null, so the result can be used as a string
// without a test. Fields without a placement have their text too: slot::Thickness gives "0,345".
const char* InitialFieldText(int slot) {
  const FieldRow* field = FindField(slot);
  return field == nullptr ? "" : field->initialText;
}

const Placement* PlacementOf(int mode, int slot) {
  // Asked for every slot at every calculation: the rows' placements are indexed once.
  using SlotPlaces = std::array<const Placement*, kFieldSlotLimit>;
  // Indexed first by mode and then by slot. Modes count from 1, so the entry for mode 0 stays all
  // null, and kModeCount has to be one more than the highest mode: placing fields in mode 5 needs
  // at least 6.
  static const std::array<SlotPlaces, kModeCount> placeOf = [] {
    std::array<SlotPlaces, kModeCount> places{};
    for (const FieldRow& field : FieldTable) {
      for (const Placement& place : field.placements) {
        // Rows carry a fixed number of placements, and those left unused, including all of
        // kNowhere, must fail this test to stay out of the index. A placement whose mode is not
        // below kModeCount would be dropped silently as well.
        if (place.mode > 0 && place.mode < kModeCount) {
          // The address is taken of the element in the table, not of a copy; both loops run by
          // reference for that reason, and the pointer stays good after they end.
          places[static_cast<std::size_t>(place.mode)][static_cast<std::size_t>(field.slot)] = &place;
        }
      }
    }
    return places;
  }();
  // Null means either an argument out of range or a field not shown in that mode. For
  // slot::SurfaceTemp, mode 3 gives the place at 416, 200 and mode 1 gives null.
  if (mode <= 0 || mode >= kModeCount || slot < 0 || slot >= kFieldSlotLimit) return nullptr;
  return placeOf[static_cast<std::size_t>(mode)][static_cast<std::size_t>(slot)];
}

namespace {

// The row's unit decides, not the caption. slot::WallMm is captioned in millimetres but marked
// AsStored, so its 5,0 is stored as 5 and is not turned into metres. An unknown slot counts as not
// in millimetres, and its value passes unchanged.
bool InMillimetres(int slot) {
  const FieldRow* field = FindField(slot);
  return field != nullptr && field->unit == ScreenUnit::Millimetres;
}

}  // namespace

// A pipe diameter typed as 108 is stored as 0,108 m. Apply it once to a typed value: a second call
// would scale the diameter again.
double StoredValue(int slot, double typed) {
  return InMillimetres(slot) ? typed * kMetresPerMillimetre : typed;
}

// The way back from StoredValue: a stored 0,108 is shown as 108. Both ask the same question about
// the unit, so changing it in the table changes the two directions together.
double ShownValue(int slot, double stored) {
  return InMillimetres(slot) ? MetresToMillimetres(stored) : stored;
}
