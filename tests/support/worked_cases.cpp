/*
 * Holds the table of worked calculations for modes 1 to 5 and loads one of them into an engine.
 * The small builders turn plain numbers into slot and value pairs, and the constants above the
 * table shorten its rows, which give flags, inputs, the expected result text, the messages, when
 * the result is shown, slot values, a tolerance and the source of the numbers. RunWorkedCase sets
 * up the engine and starts the calculation but compares nothing; WorkedCases and ResultLine give
 * its caller what to compare.
 */
#include "worked_cases.h"

#include "fields/calc_engine.h"
#include "fields/mode_rules.h"

namespace {

constexpr const char* kHelpExample = "help document: the worked example of the mode";
constexpr const char* kHelpMessages = "help document: messages of the program, and when they appear";
// Such a value was taken from the program, so the row guards against change and is no independent
// proof of the number.
constexpr const char* kRegression = "regression value from the program itself";
// The rows with this source check the thickness slot to 1e-4 m, for example 4.7185926 m beside a
// shown 4718,6 mm.
constexpr const char* kTrueRoot =
    "hand calculation: the root of ln D + b/D = a bisected to full precision (the damped steps alone "
    "stop short of it)";
constexpr const char* kPipeNormsEnd =
    "the norm tables hold pipes up to 1020 mm; their last row is the norm of a flat surface";

constexpr const char* kNoHeatLoss = "При заданных условиях тепловые потери исключены";
// Mode 2, when the medium is warmer than the air, as 21 against 20 °C. Equal temperatures are
// calculated and give a negative thickness: -0.04/7 m, shown as -5,7. This message comes alone
// even when the humidity is out of range as well.
constexpr const char* kNoCondensation = "При заданном перепаде температур\n конденсация исключена";
// Mode 2 refuses 51 and -41 °C. The limits belong to the range: 50 °C is calculated and -40 °C
// gets as far as the later checks.
constexpr const char* kAirTempRange = "Диапазон температуры воздуха\n от -40С до +50С";
// Both limits are valid: 10 and 95 are calculated, 9.9 and 95.5 refused. This check comes before
// that of the diameter.
constexpr const char* kHumidityRange = "Относительная влажность воздуха\n от 10% до 95%";
// Mode 2, checked after the diameter. With air at -30 °C a humidity of 30 % leads here, while 40 %
// gives a dew point of -38.5 °C and is calculated.
constexpr const char* kDewPointBelowTable = "Точка росы ниже -40С\n Расчет невозможен";
// Mode 3, also when surface and air are equal, as 20 and 20 °C. It comes before the next message:
// with air 30, coolant 10 and surface 20 °C only this one is expected.
constexpr const char* kSurfaceBelowAir =
    "Температура на поверхности ниже температуры среды\n Расчет невозможен";
// Mode 3; equality is enough, as the row has coolant and surface both at 45 °C.
constexpr const char* kInsulationNotNeeded = "При заданном перепаде температур\n изоляция не нужна";
// Expected for a zero diameter in mode 4 and for pipes in modes 2 and 3. A flat surface ignores
// the diameter in those two, and mode 1 answers with kNormDiameterRange instead.
constexpr const char* kDiameterNotPositive = "Диаметр трубы должен быть больше нуля";
// Mode 4 asks this first: air at exactly 0 °C brings it even when the diameter is zero and the
// water below zero.
constexpr const char* kNoFreezing = "При заданных условиях замерзание исключено";
// Mode 4, checked after the diameter and before the wall; water at exactly 0 °C is accepted.
constexpr const char* kWaterBelowZero = "Температура воды должна быть не ниже 0С\n Расчет невозможен";
// Mode 1, for pipes above 1.02 m up to 1.42 m, such as 1.2 m. A flat case expects 1.42 in
// PipeDiameter, so a pipe of that size must not be taken for a flat surface. At 1.5 m
// kNormDiameterRange is expected.
constexpr const char* kPipeBeyondNorms =
    "Нормы заданы для труб диаметром до 1020 мм\n Трубу большего диаметра рассчитайте\n как плоскую "
    "поверхность";
// A wall of exactly half is refused: 54 mm on a pipe of 0.108 m.
constexpr const char* kWallTooThick = "Толщина стенки должна быть меньше\n половины диаметра трубы";
// Mode 4 shows this after calculating, so its rows carry kAfter and not kZeroFirst, and the
// thickness slot is expected at 0.0.
constexpr const char* kInfeasible = "Заданы невыполнимые условия";
// A warning, not a refusal: the pipe of 0.108 m in a channel 0.555 m wide still gets its 22,1 mm.
constexpr const char* kChannelTooNarrow = "Ширина канала недостаточна";
// Also a warning. When both apply, as for 0.53 m in a channel of 0.555 by 0.555 m, the width is
// reported first.
constexpr const char* kChannelTooLow = "Высота канала недостаточна";
// Mode 1 refuses 10 and 600.5 °C and accepts 600. With a zero diameter as well, only this message
// is expected.
constexpr const char* kNormCoolantRange = "Температура теплоносителя\nдолжна быть от 20C до 600C";
// Mode 1, for a diameter off the table at either end, as 0 and 1.5 m. Mode 5 has a text of its own
// with other limits.
constexpr const char* kNormDiameterRange = "Диаметр трубы должен быть от 0.018м до 1.420м";

// The order is pipe, indoor, metal cover, long service; {1, 0, 1, 0} is thus a pipe outdoors with
// a metal cover.
constexpr CaseFlags kFlat{0, 0, 0, 0};
constexpr CaseFlags kPipe{1, 0, 0, 0};
// The zero result appears before the message when the input is refused at the start. A refusal
// from the norm tables in mode 1 comes later, so those rows show 0,0 but carry kAfter.
constexpr ResultShown kZeroFirst = ResultShown::BeforeBoxes;
constexpr ResultShown kAfter = ResultShown::AfterBoxes;

// Modes 1 to 3: air, bare diameter (m), coolant or medium, and one more slot of the mode.
std::vector<SlotValue> Air(double air, double d, double coolant) {
  return {{slot::AirTemp, air}, {slot::PipeDiameter, d}, {slot::CoolantTemp, coolant}};
}
std::vector<SlotValue> Humid(double air, double d, double medium, double humidity) {
  return {
      {slot::AirTemp, air}, {slot::PipeDiameter, d}, {slot::CoolantTemp, medium}, {slot::Humidity, humidity}};
}
std::vector<SlotValue> Surface(double air, double d, double coolant, double surface) {
  return {{slot::AirTemp, air},
          {slot::PipeDiameter, d},
          {slot::CoolantTemp, coolant},
          {slot::SurfaceTemp, surface}};
}
// Mind the units: the diameter is in metres but the wall in millimetres, and the stop in hours.
std::vector<SlotValue> Freeze(double air, double d, double wallMm, double water, double hours) {
  return {{slot::AirTemp, air},
          {slot::PipeDiameter, d},
          {slot::WallMm, wallMm},
          {slot::WaterTemp, water},
          {slot::StopHours, hours}};
}
// Mode 5 with the default ground (5 °C, 1.8 W/(m·K)), depth 2 m and return 50 °C.
std::vector<SlotValue> Channel(double d, double supply, double height, double width) {
  // This mode has a diameter slot of its own. The row m5_defaults_short expects the run to leave
  // the same 0.108 in PipeDiameter, and the return temperature of 50 in CoolantTemp.
  return {{slot::GroundTemp, 5},         {slot::GroundLambda, 1.8},   {slot::ChannelDepth, 2.0},
          {slot::ChannelHeight, height}, {slot::ChannelWidth, width}, {slot::ChannelPipeDiameter, d},
          {slot::SupplyTemp, supply},    {slot::ReturnTemp, 50}};
}

// clang-format off
const std::vector<WorkedCase> kCases = {
    // Mode 1
    {"m1_air_equals_coolant", 1, kFlat, Air(20, 0.108, 20), "0,0", {kNoHeatLoss}, kZeroFirst, {{slot::Thickness, 0.0}, {slot::Alpha, 0.0}}, 1e-9, kHelpMessages},
    {"m1_pipe_108_outdoors_short", 1, kPipe, Air(20, 0.108, 350), "93,7", {}, kAfter,
     {{slot::Alpha, 29.0}, {slot::NormFlux, 146.0}, {slot::Thickness, 0.09369}, {slot::PipeDiameter, 0.108}}, 5e-6, kHelpExample},
    {"m1_pipe_108_outdoors_metal_same_alpha", 1, {1, 0, 1, 0}, Air(20, 0.108, 350), "93,7", {}, kAfter, {{slot::Alpha, 29.0}}, 1e-9,
     "help document: outdoors α = 29 with any covering"},
    {"m1_flat_outdoors_short", 1, kFlat, Air(20, 0.108, 350), "173,3", {}, kAfter, {{slot::PipeDiameter, 1.42}, {slot::NormFlux, 135.0}, {slot::Thickness, 0.17334}}, 5e-6,
     "hand calculation: t_s settles at 24,5 °C after six passes, δ = λ(187,3 °C)·(330/135 − 1/29)"},
    {"m1_pipe_indoor_metal_long", 1, {1, 1, 1, 1}, Air(20, 0.108, 350), "117,3", {}, kAfter,
     {{slot::Alpha, 6.0}, {slot::NormFlux, 125.0}, {slot::Thickness, 0.11735}}, 5e-6, kRegression},
    {"m1_coolant_below_table", 1, kPipe, Air(5, 0.108, 10), "0,0", {kNormCoolantRange}, kAfter, {{slot::NormFlux, 0.0}, {slot::Thickness, 0.0}}, 1e-9, kHelpMessages},
    {"m1_flat_nearly_equal_gives_negative", 1, kFlat, Air(19.5, 0.108, 20), "-0,4", {}, kAfter, {{slot::NormFlux, 21.0}, {slot::Thickness, -0.000365}}, 1e-6,
     "hand calculation: δ = 0,0342·(0,5/21 − 1/29)"},
    {"m1_upper_keys_accepted", 1, kPipe, Air(20, 1.02, 600), "237,8", {}, kAfter, {{slot::NormFlux, 1003.0}}, 1e-9, kRegression},
    {"m1_coolant_600_5_rejected", 1, kPipe, Air(20, 1.02, 600.5), "0,0", {kNormCoolantRange}, kAfter, {}, 1e-9, kHelpMessages},
    {"m1_blank_diameter_rejected", 1, kPipe, Air(20, 0.0, 350), "0,0", {kNormDiameterRange}, kAfter, {{slot::Alpha, 29.0}}, 1e-9, kHelpMessages},
    {"m1_pipe_1200_beyond_the_pipe_norms", 1, kPipe, Air(20, 1.2, 350), "0,0", {kPipeBeyondNorms}, kAfter,
     {{slot::NormFlux, 0.0}, {slot::Thickness, 0.0}}, 1e-9, kPipeNormsEnd},
    {"m1_pipe_1420_is_no_flat_surface", 1, kPipe, Air(20, 1.42, 350), "0,0", {kPipeBeyondNorms}, kAfter, {{slot::NormFlux, 0.0}}, 1e-9,
     kPipeNormsEnd},
    {"m1_pipe_1500_outside_the_table", 1, kPipe, Air(20, 1.5, 350), "0,0", {kNormDiameterRange}, kAfter, {}, 1e-9, kHelpMessages},
    {"m1_pipe_1020_outdoors_long_350", 1, {1, 0, 0, 1}, Air(0, 1.02, 350), "186,5", {}, kAfter, {{slot::NormFlux, 482.0}}, 1e-9, kRegression},
    {"m1_pipe_1020_outdoors_long_400", 1, {1, 0, 0, 1}, Air(0, 1.02, 400), "210,0", {}, kAfter, {{slot::NormFlux, 548.0}}, 1e-9,
     "published norm 548 W/m at 1020 mm and 400 °C; regression value from the program itself"},
    {"m1_pipe_1020_outdoors_long_450", 1, {1, 0, 0, 1}, Air(0, 1.02, 450), "232,4", {}, kAfter, {{slot::NormFlux, 618.0}}, 1e-9, kRegression},
    {"m1_both_keys_out_coolant_first", 1, kPipe, Air(5, 0.0, 10), "0,0", {kNormCoolantRange}, kAfter, {}, 1e-9, kHelpMessages},

    // Mode 2
    {"m2_medium_warmer", 2, kFlat, Humid(20, 0.108, 21, 60), "0,0", {kNoCondensation}, kZeroFirst, {{slot::Thickness, 0.0}}, 1e-9, kHelpMessages},
    {"m2_air_51", 2, kFlat, Humid(51, 0.108, 5, 60), "0,0", {kAirTempRange}, kZeroFirst, {}, 1e-9, kHelpMessages},
    {"m2_air_minus_41", 2, kFlat, Humid(-41, 0.108, -50, 60), "0,0", {kAirTempRange}, kZeroFirst, {}, 1e-9, kHelpMessages},
    {"m2_humidity_9_9", 2, kFlat, Humid(20, 0.108, 5, 9.9), "0,0", {kHumidityRange}, kZeroFirst, {}, 1e-9, kHelpMessages},
    {"m2_humidity_95_5", 2, kFlat, Humid(20, 0.108, 5, 95.5), "0,0", {kHumidityRange}, kZeroFirst, {}, 1e-9, kHelpMessages},
    {"m2_only_first_check_reports", 2, kFlat, Humid(20, 0.108, 25, 5), "0,0", {kNoCondensation}, kZeroFirst, {}, 1e-9, kHelpMessages},
    {"m2_pipe_nonmetal", 2, kPipe, Humid(20, 0.108, 5, 60), "4,8", {}, kAfter, {{slot::Alpha, 7.0}}, 1e-9, kHelpExample},
    {"m2_flat_nonmetal", 2, kFlat, Humid(20, 0.108, 5, 60), "5,0", {}, kAfter, {}, 1e-9, kHelpExample},
    {"m2_pipe_metal", 2, {1, 1, 1, 0}, Humid(20, 0.108, 5, 60), "6,6", {}, kAfter, {{slot::Alpha, 5.0}}, 1e-9, kRegression},
    {"m2_flat_metal", 2, {0, 1, 1, 0}, Humid(20, 0.108, 5, 60), "7,0", {}, kAfter, {}, 1e-9,
     "hand calculation: t_d = 12,0056 °C, δ = 0,04·7,0056/(5·7,9944)"},
    {"m2_pipe_57_cold_medium", 2, kPipe, Humid(25, 0.057, -10, 80), "33,6", {}, kAfter, {}, 1e-9, kRegression},
    {"m2_equal_temps_flat_nonmetal", 2, kFlat, Humid(20, 0.108, 20, 60), "-5,7", {}, kAfter, {{slot::Thickness, -0.04 / 7}}, 1e-12,
     "hand calculation: equal temperatures give δ = −λ/α"},
    {"m2_equal_temps_flat_metal", 2, {0, 1, 1, 0}, Humid(20, 0.108, 20, 60), "-8,0", {}, kAfter, {{slot::Thickness, -0.04 / 5}}, 1e-12,
     "hand calculation: equal temperatures give δ = −λ/α"},
    {"m2_humidity_limits_accepted", 2, kFlat, Humid(20, 0.108, 5, 10), "-3,0", {}, kAfter, {}, 1e-9,
     "hand calculation: p = 1,754, t_d = −11,1733 °C, δ = −2,96 mm"},
    {"m2_air_50_accepted", 2, kFlat, Humid(50, 0.108, 5, 95), "243,6", {}, kAfter, {}, 1e-9,
     "hand calculation: p = 87,8845, t_d = 48,9686 °C, δ = 243,59 mm"},
    {"m2_pipe_blank_diameter", 2, kPipe, Humid(20, 0.0, 5, 60), "0,0", {kDiameterNotPositive}, kZeroFirst, {{slot::Thickness, 0.0}, {slot::Alpha, 0.0}}, 1e-9,
     kHelpMessages},
    {"m2_humidity_checked_before_diameter", 2, kPipe, Humid(20, 0.0, 5, 9.9), "0,0", {kHumidityRange}, kZeroFirst, {}, 1e-9,
     kHelpMessages},
    {"m2_diameter_checked_before_dew_point", 2, kPipe, Humid(-40, 0.0, -50, 95), "0,0", {kDiameterNotPositive}, kZeroFirst, {}, 1e-9,
     kHelpMessages},
    {"m2_flat_ignores_diameter", 2, kFlat, Humid(20, 0.0, 5, 60), "5,0", {}, kAfter, {}, 1e-9, kHelpExample},
    {"m2_pipe_18_cold_medium_metal", 2, {1, 1, 1, 0}, Humid(20, 0.018, -40, 95), "179,2", {}, kAfter, {{slot::Thickness, 0.1791948}}, 1e-4,
     kTrueRoot},
    {"m2_dew_point_below_table", 2, kPipe, Humid(-40, 0.108, -50, 95), "0,0", {kDewPointBelowTable}, kZeroFirst, {{slot::Thickness, 0.0}}, 1e-9,
     kHelpMessages},
    {"m2_cold_dry_air_rejected", 2, kFlat, Humid(-30, 0.108, -50, 30), "0,0", {kDewPointBelowTable}, kZeroFirst, {}, 1e-9, kHelpMessages},
    {"m2_cold_humid_air_computes", 2, kFlat, Humid(-30, 0.108, -50, 40), "7,7", {}, kAfter, {}, 1e-9,
     "hand calculation: p = 0,112 mm Hg, t_d = −38,5 °C, δ = 11,5·0,04/(8,5·7)"},

    // Mode 3
    {"m3_air_equals_surface", 3, kFlat, Surface(20, 0.108, 350, 20), "0,0", {kSurfaceBelowAir}, kZeroFirst, {{slot::Thickness, 0.0}}, 1e-9, kHelpMessages},
    {"m3_coolant_equals_surface", 3, kFlat, Surface(20, 0.108, 45, 45), "0,0", {kInsulationNotNeeded}, kZeroFirst, {}, 1e-9, kHelpMessages},
    {"m3_cold_object_first_message", 3, kFlat, Surface(30, 0.108, 10, 20), "0,0", {kSurfaceBelowAir}, kZeroFirst, {}, 1e-9, kHelpMessages},
    {"m3_flat_nonmetal", 3, kFlat, Surface(20, 0.108, 350, 45), "82,9", {}, kAfter, {{slot::Alpha, 11.0}}, 1e-9,
     "hand calculation: δ = λ(197,5 °C)·305/(25·11)"},
    {"m3_flat_metal", 3, {0, 0, 1, 0}, Surface(20, 0.108, 350, 45), "152,0", {}, kAfter, {{slot::Alpha, 6.0}}, 1e-9,
     "hand calculation: δ = λ(197,5 °C)·305/(25·6)"},
    {"m3_pipe_nonmetal", 3, kPipe, Surface(20, 0.108, 350, 45), "58,7", {}, kAfter, {}, 1e-9, kHelpExample},
    {"m3_pipe_metal", 3, {1, 0, 1, 0}, Surface(20, 0.108, 350, 45), "95,4", {}, kAfter, {}, 1e-9, kHelpExample},
    {"m3_location_has_no_effect", 3, {1, 1, 0, 1}, Surface(20, 0.108, 350, 45), "58,7", {}, kAfter, {}, 1e-9,
     "help document: the location changes only the hint"},
    {"m3_pipe_blank_diameter", 3, kPipe, Surface(20, 0.0, 350, 45), "0,0", {kDiameterNotPositive}, kZeroFirst, {}, 1e-9, kHelpMessages},
    {"m3_pipe_surface_20_1", 3, kPipe, Surface(20, 0.108, 350, 20.1), "4718,6", {}, kAfter, {{slot::Thickness, 4.7185926}}, 1e-4, kTrueRoot},
    {"m3_pipe_surface_20_6", 3, kPipe, Surface(20, 0.108, 350, 20.6), "1107,2", {}, kAfter, {{slot::Thickness, 1.1072153}}, 1e-4, kTrueRoot},
    {"m3_flat_ignores_diameter", 3, kFlat, Surface(20, 0.0, 350, 45), "82,9", {}, kAfter, {}, 1e-9,
     "hand calculation: δ = λ(197,5 °C)·305/(25·11)"},

    // Mode 4
    {"m4_air_at_zero", 4, kFlat, Freeze(0, 0.108, 5, 20, 20), "0,0", {kNoFreezing}, kZeroFirst, {{slot::Thickness, 0.0}, {slot::Alpha, 0.0}}, 1e-9, kHelpMessages},
    {"m4_minus20_20h", 4, kFlat, Freeze(-20, 0.108, 5, 20, 20), "22,6", {}, kAfter, {{slot::Alpha, 29.0}}, 1e-9, kHelpExample},
    {"m4_minus10_10h", 4, kFlat, Freeze(-10, 0.108, 5, 20, 10), "4,5", {}, kAfter, {}, 1e-9, kRegression},
    {"m4_negative_thickness", 4, kFlat, Freeze(-20, 0.108, 5, 20, 0.5), "0,0", {kInfeasible}, kAfter, {{slot::Thickness, 0.0}}, 1e-9, kHelpMessages},
    {"m4_thickness_over_ten_diameters", 4, kFlat, Freeze(-40, 0.108, 5, 5, 100), "0,0", {kInfeasible}, kAfter, {{slot::Thickness, 0.0}}, 1e-9,
     kHelpMessages},
    {"m4_wall_half_the_diameter", 4, kFlat, Freeze(-20, 0.108, 54, 20, 20), "0,0", {kWallTooThick}, kZeroFirst, {}, 1e-9, kHelpMessages},
    {"m4_blank_diameter", 4, kFlat, Freeze(-20, 0.0, 5, 20, 20), "0,0", {kDiameterNotPositive}, kZeroFirst, {}, 1e-9, kHelpMessages},
    {"m4_air_checked_before_diameter", 4, kFlat, Freeze(0, 0.0, 5, -5, 20), "0,0", {kNoFreezing}, kZeroFirst, {}, 1e-9, kHelpMessages},
    {"m4_diameter_checked_before_water", 4, kFlat, Freeze(-20, 0.0, 5, -5, 20), "0,0", {kDiameterNotPositive}, kZeroFirst, {}, 1e-9,
     kHelpMessages},
    {"m4_water_below_zero", 4, kFlat, Freeze(-10, 0.108, 5, -20, 20), "0,0", {kWaterBelowZero}, kZeroFirst, {}, 1e-9, kHelpMessages},
    {"m4_water_checked_before_wall", 4, kFlat, Freeze(-20, 0.108, 54, -5, 20), "0,0", {kWaterBelowZero}, kZeroFirst, {}, 1e-9,
     kHelpMessages},
    {"m4_water_at_zero_accepted", 4, kFlat, Freeze(-20, 0.108, 5, 0, 20), "49,2", {}, kAfter, {}, 1e-9, kRegression},

    // Mode 5
    {"m5_defaults_short", 5, kFlat, Channel(0.108, 65, 0.555, 0.555), "22,1", {kChannelTooNarrow}, kAfter,
     {{slot::SupplyLoss, 28.0}, {slot::ReturnLoss, 17.96}, {slot::ChannelAlpha, 11.0}, {slot::CoolantTemp, 50.0}, {slot::PipeDiameter, 0.108}}, 0.005, kHelpExample},
    {"m5_defaults_long", 5, {0, 0, 0, 1}, Channel(0.108, 65, 0.555, 0.555), "28,9", {kChannelTooNarrow}, kAfter,
     {{slot::SupplyLoss, 24.0}, {slot::ReturnLoss, 15.71}}, 0.005, kRegression},
    {"m5_wide_channel_no_warning", 5, kFlat, Channel(0.108, 65, 1.2, 1.5), "25,5", {}, kAfter, {}, 1e-9, kRegression},
    {"m5_530_both_warnings_width_first", 5, kFlat, Channel(0.53, 110, 0.555, 0.555), "35,0", {kChannelTooNarrow, kChannelTooLow},
     kAfter, {{slot::SupplyLoss, 130.0}}, 1e-9, kRegression},
    {"m5_1420_long", 5, {0, 0, 0, 1}, Channel(1.42, 110, 2.0, 2.0), "60,4", {kChannelTooNarrow}, kAfter, {{slot::SupplyLoss, 224.0}}, 1e-9,
     kRegression},
    {"m5_diameter_off_table", 5, kFlat, Channel(0.02, 65, 0.555, 0.555), "0,0", {"Диаметр трубы должен быть от 0.032м до 1.420м"},
     kAfter, {{slot::ChannelAlpha, 11.0}, {slot::SupplyLoss, 0.0}}, 1e-9, kHelpMessages},
    {"m5_temperature_off_table", 5, kFlat, Channel(0.108, 50, 0.555, 0.555), "0,0",
     {"Температура теплоносителя\nдолжна быть от 65C до 110C"}, kAfter, {}, 1e-9, kHelpMessages},
};
// clang-format on

}  // namespace

std::string ResultLine(const WorkedCase& c) {
  return std::string("Толщина тепловой изоляции = ") + c.resultMm + " мм";
}

// Flags are stored per mode and written only at the index of the case's mode. Slots the case does
// not list keep what the engine already holds, so a reused engine carries values over from earlier
// runs.
void RunWorkedCase(CalcEngine& engine, const WorkedCase& c) {
  // S takes a slot but no mode, so the mode is set before the inputs are written.
  engine.CurMode = c.mode;
  engine.IsPipe[c.mode] = c.flags.pipe;
  // Where a mode fixes the location, the engine's own setting stays and the indoor flag of the
  // case has no effect.
  if (!OptionIsFixed(ModeOption::Location, c.mode)) engine.Indoor[c.mode] = c.flags.indoor;
  engine.MetalCover[c.mode] = c.flags.metal;
  engine.LongService[c.mode] = c.flags.longService;
  for (const auto& [slot, value] : c.inputs) engine.S(slot) = value;
  engine.RunCalculation();
}

// The span views kCases without copying it. The table is built during static initialisation, so
// call this once main has started, not from another file's static initialiser.
std::span<const WorkedCase> WorkedCases() {
  return kCases;
}
