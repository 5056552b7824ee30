/*
 * Checks the texts that FillReport puts on a report page for the five calculation modes. Each test
 * prepares a CalcEngine, turns it into report values with ReportValuesOf, lets FillReport write
 * them to a ReportPage and reads the captions back by label name. A table of cases pairs an engine
 * setup with the full map of expected captions; two builders make those maps, one for modes 1 to 4
 * and one for the channel report of mode 5. The remaining tests cover what single cases can't:
 * every label written in every mode, no leftovers on a reused page, and toggles changed after a
 * calculation.
 */
#include <gtest/gtest.h>

#include <QString>
#include <array>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "fields/report_values.h"
#include "fields/calc_engine.h"
#include "recording_display.h"
#include "report/fill_report.h"
#include "report/report_layout.h"
#include "report/report_page.h"

namespace {

// Texts of the report, as the printed page must show them.
constexpr const char* kTitleMode1 = "Расчет толщины изоляции\n по нормам плотности теплового потока";
// The line breaks, and the space that follows each of them, belong to the text. Captions are
// compared as whole strings, so a title wrapped differently fails the test.
constexpr const char* kTitleMode2 =
    "Расчет толщины изоляции\n с целью предотвращения конденсации влаги\n на поверхности изоляции";
constexpr const char* kTitleMode3 =
    "Расчет толщины изоляции\n по заданной температуре\n на поверхности изоляции";
constexpr const char* kTitleMode4 =
    "Расчет толщины изоляции\n с целью предотвращения\n замерзания воды в трубопроводе";
constexpr const char* kTitleMode5 =
    "Расчет толщины изоляции\n трубопроводов тепловых сетей\n двухтрубной канальной прокладки";

constexpr const char* kPipe = "Труба";
constexpr const char* kFlat = "Плоскость";
constexpr const char* kIndoor = "В помещении";
constexpr const char* kOutdoor = "На открытом воздухе";
constexpr const char* kMetal = "Металл";
constexpr const char* kNonMetal = "Неметаллическое";
// The hours row shows one of these two phrases, chosen by the LongService flag, not a number of
// hours.
constexpr const char* kUpTo5000 = "не более 5000 часов";
constexpr const char* kOver5000 = "свыше 5000 часов";

// Captions must match what FillReport writes byte for byte, including the digit 0 that stands in
// for the degree sign in (0С).
constexpr const char* kDiameter = "Диаметр трубопровода (мм)";
constexpr const char* kCoolant = "Температура теплоносителя (0С)";
constexpr const char* kAir = "Температура окружающего воздуха (0С)";
constexpr const char* kHours = "Число часов работы в год";
// The unit follows the object: a pipe's flux is expected per metre, a flat surface's per square
// metre. The number itself is not converted.
constexpr const char* kFluxPerMetre = "Плотность теплового потока (Вт/м)";
constexpr const char* kFluxPerSquareMetre = "Плотность теплового потока (Вт/кв.м)";
constexpr const char* kHumidity = "Относительная влажность окружающего воздуха (%)";
constexpr const char* kSurface = "Заданная температура на поверхности (0С)";
constexpr const char* kWall = "Толщина стенки трубы (мм)";
constexpr const char* kWater = "Начальная температура воды (0С)";
constexpr const char* kStopTime = "Заданное время прекращения движения воды (час)";
// Only the mode 4 cases expect this note; the other callers of PlainReport pass a single space for
// row 7.
constexpr const char* kSteelNote = "Примечание: расчет проводится для стальных трубопроводов";
constexpr const char* kThicknessCaption = "Расчетная толщина тепловой изоляции (мм)";

using Expected = std::map<std::string, std::string>;

// One numbered line of the report: the caption is expected in QRN<n> and the value in QRD<n>. The
// pointers are not owned, so they have to refer to string literals or other storage that outlives
// the row.
struct Row {
  const char* caption;
  const char* value;
};
// A blank is one space, never an empty string; SetsAllTwentyEightVariableLabelsInEveryMode rejects
// empty captions.
constexpr Row kBlankRow{" ", " "};

// Modes 1 to 4: rows 1 to 5 as given, row 7 the note, everything else of rows 6 to 9 and of
// the heat losses blank.
Expected PlainReport(const char* title, const char* object, const char* location, const char* covering,
                     const std::array<Row, 5>& rows, const char* note, const char* thickness) {
  // These 18 entries and the ten added by the loop below make the 28 that every case must have.
  // Blank labels are listed too, so that a stray text in an unused row fails the case.
  Expected expected{{"QRRegName", title},
                    {"QRCon", object},
                    {"QRStat", location},
                    {"QRType", covering},
                    {"QRN6", " "},
                    {"QRD6", " "},
                    {"QRN7", note},
                    {"QRD7", " "},
                    {"QRN8", " "},
                    {"QRD8", " "},
                    {"QRN9", " "},
                    {"QRD9", " "},
                    {"QRResName", kThicknessCaption},
                    {"QRRes", thickness},
                    {"QRQDir", " "},
                    {"QRResQDir", " "},
                    {"QRQReDir", " "},
                    {"QRResQReDir", " "}};
  // Labels count from 1 and the array from 0: rows[0] goes to QRN1 and QRD1, rows[4] to QRN5 and
  // QRD5.
  for (std::size_t i = 0; i < rows.size(); ++i) {
    expected["QRN" + std::to_string(i + 1)] = rows[i].caption;
    expected["QRD" + std::to_string(i + 1)] = rows[i].value;
  }
  return expected;
}

// Mode 5: the channel report with its values in table order.
struct ChannelValues {
  // The cases fill this struct by position and all its members have the same type, so two swapped
  // values still compile. The thickness comes last here, although its slot is set first in the
  // mode 5 case.
  const char* diameter;
  const char* supply;
  const char* ret;
  const char* depth;
  const char* height;
  const char* width;
  const char* ground;
  const char* groundLambda;
  const char* hours;
  const char* supplyLoss;
  const char* returnLoss;
  const char* thickness;
};

// Object, location and covering are fixed texts here, as are all the captions. Only the twelve
// values vary between the mode 5 cases.
Expected ChannelReport(const ChannelValues& v) {
  return {
      {"QRRegName", kTitleMode5},
      {"QRCon", "Труба (подающая и обратная)"},
      {"QRStat", "В непроходном канале"},
      {"QRType", "Неметаллическое"},
      {"QRN1", "Диаметры подающего и обратного трубопроводов (мм)"},
      {"QRD1", v.diameter},
      {"QRN2", "Температура теплоносителя в подающем трубопроводе (0С)"},
      {"QRD2", v.supply},
      {"QRN3", "Температура теплоносителя в обратном трубопроводе (0С)"},
      {"QRD3", v.ret},
      {"QRN4", "Глубина заложения канала до оси канала (м)"},
      {"QRD4", v.depth},
      {"QRN5", "Высота канала (м)"},
      {"QRD5", v.height},
      {"QRN6", "Ширина канала (м)"},
      {"QRD6", v.width},
      {"QRN7", "Температура грунта или окружающего воздуха при глубине заложения менее 0,7м (0С)"},
      {"QRD7", v.ground},
      {"QRN8", "Коэффициент теплопроводности грунта (Вт/м 0С)"},
      {"QRD8", v.groundLambda},
      {"QRN9", "Число часов работы в год"},
      {"QRD9", v.hours},
      {"QRQDir", "Тепловые потери подающего трубопровода (Вт/м)"},
      {"QRResQDir", v.supplyLoss},
      {"QRQReDir", "Тепловые потери обратного трубопровода (Вт/м)"},
      {"QRResQReDir", v.returnLoss},
      {"QRResName", "Расчетная толщина для подающего и обратного трубопроводов (мм)"},
      {"QRRes", v.thickness},
  };
}

// One row of the parameterised test. setUp receives a newly built engine, so a case sets only what
// differs from the fresh state.
struct FillCase {
  const char* name;
  std::function<void(CalcEngine&)> setUp;
  Expected expected;
};

// GoogleTest finds this overload by argument-dependent lookup, so it must stay in the namespace of
// FillCase. Without it a failing parameter would be printed as raw bytes.
void PrintTo(const FillCase& fillCase, std::ostream* out) {
  *out << fillCase.name;
}

// Values are set straight into the sets, as a calculation would have left them; the expected
// texts are those values with one decimal and a comma (%3.1f), lengths in millimetres.
const std::vector<FillCase> kFillCases = {
    {"Mode1BeforeFirstCalculation",  // fresh state: flat, outdoors, all zero
     [](CalcEngine& e) { e.CurMode = 1; },
     PlainReport(
         kTitleMode1, kFlat, kOutdoor, kNonMetal,
         {{{kCoolant, "0,0"}, {kAir, "0,0"}, {kHours, kUpTo5000}, {kFluxPerSquareMetre, "0,0"}, kBlankRow}},
         " ", "0,0")},
    {"Mode1PipeIndoor",
     [](CalcEngine& e) {
       // Flags and parameter sets are indexed by mode, so the index used in a case has to agree
       // with CurMode for its values to appear.
       e.CurMode = 1;
       e.IsPipe[1] = 1;
       e.Indoor[1] = 1;
       e.ParamSet[1][slot::AirTemp] = 20.0;
       e.ParamSet[1][slot::PipeDiameter] = 0.108;  // a 108 mm pipe, stored in metres
       e.ParamSet[1][slot::CoolantTemp] = 350.0;
       // Metres again: 0.0456 × 1000 = 45.6, printed as "45,6". The flux below is only rounded,
       // 35.74 to "35,7".
       e.ParamSet[1][slot::Thickness] = 0.0456;
       e.ParamSet[1][slot::NormFlux] = 35.74;
     },
     PlainReport(kTitleMode1, kPipe, kIndoor, kNonMetal,
                 {{{kDiameter, "108,0"},
                   {kCoolant, "350,0"},
                   {kAir, "20,0"},
                   {kHours, kUpTo5000},
                   {kFluxPerMetre, "35,7"}}},
                 " ", "45,6")},
    {"Mode1FlatOver5000HoursMetal",  // flux moves to row 4 per square metre, hours to row 3
     [](CalcEngine& e) {
       e.CurMode = 1;
       e.LongService[1] = 1;
       e.MetalCover[1] = 1;
       e.ParamSet[1][slot::AirTemp] = -5.0;
       e.ParamSet[1][slot::PipeDiameter] = 1.42;  // mode 1 writes this for a flat surface; not printed
       e.ParamSet[1][slot::CoolantTemp] = 150.0;
       e.ParamSet[1][slot::Thickness] = 0.0374;
       // Rounds up in the first decimal: 83.26 becomes "83,3".
       e.ParamSet[1][slot::NormFlux] = 83.26;
     },
     PlainReport(kTitleMode1, kFlat, kOutdoor, kMetal,
                 {{{kCoolant, "150,0"},
                   {kAir, "-5,0"},
                   {kHours, kOver5000},
                   {kFluxPerSquareMetre, "83,3"},
                   kBlankRow}},
                 " ", "37,4")},
    {"Mode2Pipe",  // mode 2 starts indoors
     [](CalcEngine& e) {
       e.CurMode = 2;
       e.IsPipe[2] = 1;
       e.ParamSet[2][slot::AirTemp] = 25.0;
       e.ParamSet[2][slot::PipeDiameter] = 0.057;
       e.ParamSet[2][slot::CoolantTemp] = -10.0;
       e.ParamSet[2][slot::Thickness] = 0.0123;
       e.ParamSet[2][slot::Humidity] = 80.0;
     },
     PlainReport(kTitleMode2, kPipe, kIndoor, kNonMetal,
                 {{{kDiameter, "57,0"}, {kCoolant, "-10,0"}, {kAir, "25,0"}, {kHumidity, "80,0"}, kBlankRow}},
                 " ", "12,3")},
    {"Mode2Flat",
     [](CalcEngine& e) {
       // IsPipe stays clear, so there is no diameter row: coolant, air and humidity each stand one
       // row higher than in Mode2Pipe, and rows 4 and 5 are blank.
       e.CurMode = 2;
       e.ParamSet[2][slot::AirTemp] = 25.0;
       e.ParamSet[2][slot::CoolantTemp] = -10.0;
       e.ParamSet[2][slot::Thickness] = 0.0123;
       e.ParamSet[2][slot::Humidity] = 80.0;
     },
     PlainReport(kTitleMode2, kFlat, kIndoor, kNonMetal,
                 {{{kCoolant, "-10,0"}, {kAir, "25,0"}, {kHumidity, "80,0"}, kBlankRow, kBlankRow}}, " ",
                 "12,3")},
    {"Mode3Pipe",
     [](CalcEngine& e) {
       e.CurMode = 3;
       e.IsPipe[3] = 1;
       e.MetalCover[3] = 1;
       e.ParamSet[3][slot::AirTemp] = 20.0;
       e.ParamSet[3][slot::PipeDiameter] = 0.219;
       e.ParamSet[3][slot::CoolantTemp] = 250.0;
       e.ParamSet[3][slot::Thickness] = 0.061;
       e.ParamSet[3][slot::SurfaceTemp] = 45.0;
     },
     PlainReport(kTitleMode3, kPipe, kOutdoor, kMetal,
                 {{{kDiameter, "219,0"}, {kCoolant, "250,0"}, {kAir, "20,0"}, {kSurface, "45,0"}, kBlankRow}},
                 " ", "61,0")},
    {"Mode3Flat",
     [](CalcEngine& e) {
       e.CurMode = 3;
       e.Indoor[3] = 1;
       e.ParamSet[3][slot::AirTemp] = 20.0;
       e.ParamSet[3][slot::CoolantTemp] = 250.0;
       e.ParamSet[3][slot::Thickness] = 0.061;
       e.ParamSet[3][slot::SurfaceTemp] = 45.0;
     },
     PlainReport(kTitleMode3, kFlat, kIndoor, kNonMetal,
                 {{{kCoolant, "250,0"}, {kAir, "20,0"}, {kSurface, "45,0"}, kBlankRow, kBlankRow}}, " ",
                 "61,0")},
    {"Mode4BeforeFirstCalculation",  // IsPipe still clear: row 1 is mode 4's own (zero) coolant
     [](CalcEngine& e) {
       e.CurMode = 4;
       e.ParamSet[1][slot::CoolantTemp] = 350.0;  // another mode's coolant must not show
     },
     PlainReport(kTitleMode4, kFlat, kOutdoor, kNonMetal,
                 {{{kCoolant, "0,0"}, {kWall, "0,0"}, {kWater, "0,0"}, {kAir, "0,0"}, {kStopTime, "0,0"}}},
                 kSteelNote, "0,0")},
    {"Mode4AfterCalculation",  // the calculation has set IsPipe: row 1 is the diameter
     [](CalcEngine& e) {
       e.CurMode = 4;
       e.IsPipe[4] = 1;
       e.ParamSet[4][slot::AirTemp] = -40.0;
       e.ParamSet[4][slot::PipeDiameter] = 0.108;
       e.ParamSet[4][slot::CoolantTemp] = 70.0;
       e.ParamSet[4][slot::Thickness] = 0.0412;
       e.ParamSet[4][slot::WallMm] = 5.0;  // wall thickness, millimetres already
       e.ParamSet[4][slot::WaterTemp] = 10.0;
       e.ParamSet[4][slot::StopHours] = 2.5;
     },
     PlainReport(
         kTitleMode4, kPipe, kOutdoor, kNonMetal,
         {{{kDiameter, "108,0"}, {kWall, "5,0"}, {kWater, "10,0"}, {kAir, "-40,0"}, {kStopTime, "2,5"}}},
         kSteelNote, "41,2")},
    {"Mode5BeforeFirstCalculation", [](CalcEngine& e) { e.CurMode = 5; },
     ChannelReport({"0,0", "0,0", "0,0", "0,0", "0,0", "0,0", "0,0", "0,0", kUpTo5000, "0,0", "0,0", "0,0"})},
    {"Mode5AfterCalculation",  // the object flags of mode 5 are not read
     [](CalcEngine& e) {
       e.CurMode = 5;
       e.IsPipe[5] = 1;
       e.Indoor[5] = 1;
       e.MetalCover[5] = 1;
       // Unlike the three flags above, this one does show: row 9 is expected to say over 5000
       // hours.
       e.LongService[5] = 1;
       e.ParamSet[5][slot::Thickness] = 0.05;
       e.ParamSet[5][slot::GroundTemp] = 5.0;
       e.ParamSet[5][slot::GroundLambda] = 1.8;
       // Channel dimensions are captioned in metres and printed unscaled, 2.0 as "2,0". The pipe
       // diameter and the insulation thickness are scaled to millimetres: 0.108 gives "108,0" and
       // 0.05 gives "50,0".
       e.ParamSet[5][slot::ChannelDepth] = 2.0;
       e.ParamSet[5][slot::ChannelHeight] = 0.555;  // the default channel height: one decimal, rounded up
       e.ParamSet[5][slot::ChannelWidth] = 0.555;
       e.ParamSet[5][slot::ChannelPipeDiameter] = 0.108;
       e.ParamSet[5][slot::SupplyTemp] = 90.0;
       e.ParamSet[5][slot::ReturnTemp] = 50.0;
       e.ParamSet[5][slot::SupplyLoss] = 45.23;
       e.ParamSet[5][slot::ReturnLoss] = 20.04;
     },
     ChannelReport(
         {"108,0", "90,0", "50,0", "2,0", "0,6", "0,6", "5,0", "1,8", kOver5000, "45,2", "20,0", "50,0"})},
    {"Mode5AfterRefusedCalculation",  // a channel of no width leaves a return loss that is no number
     [](CalcEngine& e) {
       // The calculation gets its own display, because the test asserts that the display of the
       // engine under test received nothing. It is declared before the engine so that it outlives
       // it.
       RecordingDisplay quiet;
       CalcEngine calculated(quiet);
       calculated.CurMode = 5;
       // Slots are given by number; the expected report shows where each lands, for example 17 as
       // the ground temperature and 21 as the zero channel width. Only the first pair names its
       // type, from which the type of the whole list is deduced.
       for (const auto& [slot, value] : {std::pair{17, 5.0},
                                         {18, 1.8},
                                         {19, 2.0},
                                         {20, 0.555},
                                         {21, 0.0},
                                         {23, 0.108},
                                         {24, 65.0},
                                         {27, 50.0}}) {
         calculated.S(slot) = value;
       }
       // Running the real calculation yields the state it leaves behind instead of an invented
       // one. The supply loss is expected as "28,0", while the return loss and the thickness are
       // expected as "0,0".
       calculated.RunCalculation();
       e.CurMode = 5;
       // Only the parameter set is carried over. The flags of the engine under test stay fresh,
       // hence the hours text for up to 5000.
       e.ParamSet[5] = calculated.ParamSet[5];
     },
     ChannelReport(
         {"108,0", "65,0", "50,0", "2,0", "0,6", "0,0", "5,0", "1,8", kUpTo5000, "28,0", "0,0", "0,0"})},
};

// toStdString converts to UTF-8, which lets captions be compared directly with the literals above.
std::string CaptionOf(const ReportPage& page, const std::string& name) {
  return page.Caption(name).toStdString();
}

class FillReportCases : public ::testing::TestWithParam<FillCase> {};

// Runs once per entry of kFillCases, each time with a new engine and a new page, so no case
// depends on another.
TEST_P(FillReportCases, SetsEveryVariableLabel) {
  RecordingDisplay display;
  CalcEngine engine(display);
  GetParam().setUp(engine);
  ReportPage page;
  FillReport(ReportValuesOf(engine), page);
  // Guards the expected map itself: a label left out of it would otherwise go unchecked without
  // any failure.
  ASSERT_EQ(GetParam().expected.size(), 28u);
  for (const auto& [name, text] : GetParam().expected) {
    SCOPED_TRACE(name);
    EXPECT_EQ(CaptionOf(page, name), text);
  }
  // Filling a report has to be silent: no message box and no thickness may reach the display.
  EXPECT_TRUE(display.boxes.empty());
  EXPECT_TRUE(display.thicknesses.empty());
}

// The case name becomes part of the test name, so it must be unique and use only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(ModesAndFlags, FillReportCases, ::testing::ValuesIn(kFillCases),
                         [](const ::testing::TestParamInfo<FillCase>& info) { return info.param.name; });

// Takes the names from the layout rather than from a list kept here, so a variable label added to
// the layout changes the count and is noticed.
std::vector<std::string> VariableLabelNames() {
  std::vector<std::string> names;
  for (const ReportLabel& label : report_layout::Labels()) {
    if (label.role == LabelRole::Variable) names.emplace_back(label.name);
  }
  return names;
}

TEST(FillReport, SetsAllTwentyEightVariableLabelsInEveryMode) {
  const std::vector<std::string> variable = VariableLabelNames();
  ASSERT_EQ(variable.size(), 28u);
  // The leading control character keeps the marker from matching a real caption. The escape ends
  // at "u" because that is no hexadecimal digit; a marker text starting with a to f would be read
  // as part of the escape.
  const QString untouched = QStringLiteral("\x01untouched");
  // Starts at 0, below the five modes with a report of their own: all labels must be written there
  // as well.
  for (int mode = 0; mode <= kLastMode; ++mode) {
    SCOPED_TRACE(mode);
    RecordingDisplay display;
    CalcEngine engine(display);
    engine.CurMode = mode;
    ReportPage page;
    // Marking every label first makes a skipped one visible, since it would still hold the marker
    // after FillReport.
    for (const std::string& name : variable) ASSERT_TRUE(page.SetCaption(name, untouched));
    FillReport(ReportValuesOf(engine), page);
    for (const std::string& name : variable) {
      SCOPED_TRACE(name);
      EXPECT_NE(page.Caption(name), untouched);
      EXPECT_FALSE(page.Caption(name).isEmpty());
    }
  }
}

TEST(FillReport, NothingOfAnEarlierModeSurvives) {
  RecordingDisplay display;
  CalcEngine engine(display);
  // Relies on the last entry of kFillCases being a mode 5 case, which fills the loss labels and
  // row 9. If a case of another mode is appended, pick the channel case here explicitly, or the
  // test loses its point.
  kFillCases.back().setUp(engine);  // the full channel report
  ReportPage reused;
  FillReport(ReportValuesOf(engine), reused);
  // Only the mode changes. The mode 5 values remain in the engine, so the test also shows that
  // they stay out of a mode 1 report.
  engine.CurMode = 1;
  FillReport(ReportValuesOf(engine), reused);

  // A page that has never held another report serves as the reference for the reused one.
  ReportPage fresh;
  FillReport(ReportValuesOf(engine), fresh);
  for (const std::string& name : VariableLabelNames()) {
    SCOPED_TRACE(name);
    EXPECT_EQ(reused.Caption(name), fresh.Caption(name));
  }
  // Comparing the two pages would also pass if both were wrong in the same way, so two labels that
  // mode 5 fills and mode 1 leaves blank are checked against the literal space.
  EXPECT_EQ(CaptionOf(reused, "QRQDir"), " ");
  EXPECT_EQ(CaptionOf(reused, "QRN9"), " ");
}

TEST(FillReport, ToggleChangedAfterCalculationChangesCaptionsNotNumbers) {
  RecordingDisplay display;
  CalcEngine engine(display);
  engine.CurMode = 1;
  engine.IsPipe[1] = 1;
  engine.ParamSet[1][slot::AirTemp] = 20.0;
  engine.ParamSet[1][slot::PipeDiameter] = 0.108;
  engine.ParamSet[1][slot::CoolantTemp] = 350.0;
  engine.ParamSet[1][slot::Thickness] = 0.0456;
  engine.ParamSet[1][slot::NormFlux] = 35.74;
  ReportPage page;
  FillReport(ReportValuesOf(engine), page);
  // As a pipe the report has the diameter in row 1, which puts the coolant in row 2.
  EXPECT_EQ(CaptionOf(page, "QRN2"), kCoolant);
  EXPECT_EQ(CaptionOf(page, "QRD2"), "350,0");

  // The user switches to a flat surface indoors and prints again without calculating.
  engine.IsPipe[1] = 0;
  engine.Indoor[1] = 1;
  FillReport(ReportValuesOf(engine), page);
  EXPECT_EQ(CaptionOf(page, "QRCon"), kFlat);
  EXPECT_EQ(CaptionOf(page, "QRStat"), kIndoor);
  // With the diameter row gone, the coolant moves from row 2 to row 1 and the air from row 3 to
  // row 2, with their numbers unchanged.
  EXPECT_EQ(CaptionOf(page, "QRN1"), kCoolant);
  EXPECT_EQ(CaptionOf(page, "QRD1"), "350,0");
  EXPECT_EQ(CaptionOf(page, "QRN2"), kAir);
  EXPECT_EQ(CaptionOf(page, "QRD2"), "20,0");
  // The flux moves from row 5 to row 4 and its caption changes to square metres, yet the stored
  // 35.74 is still printed as "35,7": switching the object does not recalculate.
  EXPECT_EQ(CaptionOf(page, "QRN4"), kFluxPerSquareMetre);
  EXPECT_EQ(CaptionOf(page, "QRD4"), "35,7");
  EXPECT_EQ(CaptionOf(page, "QRRes"), "45,6");
}

}  // namespace
