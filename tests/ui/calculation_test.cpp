// The calculate button end to end: what the user types, toggles and picks, the boxes shown (with
// the result line as it stood while each box was open) and the result line and fields after.

#include <cmath>
#include <limits>

#include <QRegularExpression>
#include <QScreen>

#include "fields/field_table.h"
#include "window_fixture.h"

namespace {

struct Step {
  enum Kind { Type, Click, Pick, Calculate } kind;
  int slot = 0;
  const char* text = nullptr;  // typed text, picked item or control name
};

Step Type(int slot, const char* text) {
  return {Step::Type, slot, text};
}
Step Click(const char* control) {
  return {Step::Click, 0, control};
}
Step Pick(int slot, const char* item) {
  return {Step::Pick, slot, item};
}
Step Calc() {
  return {Step::Calculate};
}

struct Box {
  const char* text;
  const char* resultWhileOpen;  // millimetres on the result line while the box is open
};

struct FieldText {
  int slot;
  const char* text;
};

struct CalcCase {
  const char* name;
  int mode;
  std::vector<Step> steps;
  std::vector<Box> boxes;
  const char* result;  // millimetres on the result line at the end
  std::vector<FieldText> fields;
};

const char* kNoLossMessage = "При заданных условиях тепловые потери исключены";
const char* kCoolantRange = "Температура теплоносителя\nдолжна быть от 20C до 600C";
const char* kDiameterRange = "Диаметр трубы должен быть от 0.018м до 1.420м";
const char* kNoCondensation = "При заданном перепаде температур\n конденсация исключена";
const char* kAirRange = "Диапазон температуры воздуха\n от -40С до +50С";
const char* kHumidityRange = "Относительная влажность воздуха\n от 10% до 95%";
const char* kSurfaceTooCold = "Температура на поверхности ниже температуры среды\n Расчет невозможен";
const char* kNoInsulationNeeded = "При заданном перепаде температур\n изоляция не нужна";
const char* kNoFreezing = "При заданных условиях замерзание исключено";
const char* kImpossible = "Заданы невыполнимые условия";
const char* kChannelTooNarrow = "Ширина канала недостаточна";
const char* kChannelTooLow = "Высота канала недостаточна";
const char* kChannelAtSurface = "Ошибка в исходных данных\nКанал выходит на поверхность земли";
const char* kChannelMismatch =
    "Ошибка в исходных данных\nПроверьте соответствие\nдиаметров труб и размеров канала";

const std::vector<Step> kMode4Example = {Type(1, "-20"), Pick(3, "108"), Type(8, "5"),
                                         Type(11, "20"), Type(16, "20"), Calc()};

std::vector<Step> Then(std::vector<Step> first, const std::vector<Step>& more) {
  first.insert(first.end(), more.begin(), more.end());
  return first;
}

const CalcCase kCases[] = {
    // Mode 1: norms of heat loss.
    {"Mode1PipeExample",
     1,
     {Click("Con_Lab"), Pick(3, "108"), Calc()},
     {},
     "93,7",
     {{6, "146,0"}, {3, "108"}}},
    {"Mode1FlatSurface", 1, {Calc()}, {}, "173,3", {{6, "135,0"}, {3, "1420"}}},
    {"Mode1IndoorMetalLongService",
     1,
     {Click("Con_Lab"), Pick(3, "108"), Click("Stat_Lab"), Click("Type_Lab"), Click("TimeLab"), Calc()},
     {},
     "117,3",
     {{6, "125,0"}}},
    {"Mode1NegativeResultIsShown", 1, {Type(4, "20"), Type(1, "19,5"), Calc()}, {}, "-0,4", {{6, "21,0"}}},
    {"Mode1AirNotColder",
     1,
     {Calc(), Type(1, "20"), Type(4, "20"), Calc()},
     {{kNoLossMessage, "0,0"}},
     "0,0",
     {{1, "20"}, {4, "20"}}},
    {"Mode1CoolantOutOfRange",
     1,
     {Calc(), Type(1, "5"), Type(4, "10"), Calc()},
     {{kCoolantRange, "173,3"}},
     "0,0",
     {{6, "0,0"}}},
    {"Mode1CoolantJustAboveTable",
     1,
     {Click("Con_Lab"), Pick(3, "108"), Type(4, "600,5"), Calc()},
     {{kCoolantRange, "0,0"}},
     "0,0",
     {}},
    {"Mode1BlankDiameter",
     1,
     {Click("Con_Lab"), Pick(3, " "), Calc()},
     {{kDiameterRange, "0,0"}},
     "0,0",
     {{3, "0"}}},
    // Mode 2: condensation.
    {"Mode2PipeExample",
     2,
     {Type(4, "5"), Type(32, "60"), Click("Con_Lab"), Pick(3, "108"), Calc()},
     {},
     "4,8",
     {{4, "5"}, {32, "60"}}},
    {"Mode2FlatSurface", 2, {Type(4, "5"), Type(32, "60"), Calc()}, {}, "5,0", {}},
    {"Mode2MetalPipe",
     2,
     {Type(4, "5"), Type(32, "60"), Click("Con_Lab"), Pick(3, "108"), Click("Type_Lab"), Calc()},
     {},
     "6,6",
     {}},
    {"Mode2MediumWarmerThanAir",
     2,
     {Type(4, "21"), Type(32, "60"), Calc()},
     {{kNoCondensation, "0,0"}},
     "0,0",
     {}},
    {"Mode2AirOutOfRange",
     2,
     {Type(1, "51"), Type(4, "5"), Type(32, "60"), Calc()},
     {{kAirRange, "0,0"}},
     "0,0",
     {}},
    {"Mode2HumidityOutOfRange",
     2,
     {Type(4, "5"), Type(32, "9,9"), Calc()},
     {{kHumidityRange, "0,0"}},
     "0,0",
     {}},
    // Mode 3: given surface temperature.
    {"Mode3PipeExample", 3, {Type(7, "45"), Click("Con_Lab"), Pick(3, "108"), Calc()}, {}, "58,7", {}},
    {"Mode3SurfaceNotWarmerThanAir", 3, {Type(7, "20"), Calc()}, {{kSurfaceTooCold, "0,0"}}, "0,0", {}},
    {"Mode3CoolantNotHotterThanSurface",
     3,
     {Type(7, "45"), Type(4, "45"), Calc()},
     {{kNoInsulationNeeded, "0,0"}},
     "0,0",
     {}},
    // Mode 4: freezing.
    {"Mode4Example", 4, kMode4Example, {}, "22,6", {}},
    {"Mode4AirNotBelowZero",
     4,
     Then(kMode4Example, {Type(1, "0"), Calc()}),
     {{kNoFreezing, "0,0"}},
     "0,0",
     {}},
    {"Mode4ImpossibleShowsTheBoxOverTheOldResult",
     4,
     Then(kMode4Example, {Type(16, "0,5"), Calc()}),
     {{kImpossible, "22,6"}},
     "0,0",
     {}},
    // Mode 5: channel.
    {"Mode5Defaults", 5, {Calc()}, {{kChannelTooNarrow, "0,0"}}, "22,1", {}},
    {"Mode5ChannelReachesTheSurface",
     5,
     {Calc(), Type(19, "0,2775"), Calc()},
     {{kChannelTooNarrow, "0,0"}, {kChannelAtSurface, "22,1"}},
     "0,0",
     {}},
    {"Mode5PoorGroundConductivity", 5, {Type(18, "0,2"), Calc()}, {{kChannelMismatch, "0,0"}}, "0,0", {}},
};

}  // namespace

class CalculationTest : public WindowTest, public ::testing::WithParamInterface<CalcCase> {
 protected:
  void Run(const Step& step) {
    switch (step.kind) {
      case Step::Type: TypeInto(step.slot, QString::fromUtf8(step.text)); break;
      case Step::Click: WindowTest::Click(step.text); break;
      case Step::Pick: PickDiameter(step.slot, QString::fromUtf8(step.text)); break;
      case Step::Calculate: Calculate(); break;
    }
  }
};

TEST_P(CalculationTest, ShowsBoxesResultAndFields) {
  const CalcCase& calc = GetParam();
  ClickMode(calc.mode);
  for (const Step& step : calc.steps) {
    Run(step);
    if (HasFatalFailure()) return;
  }
  std::vector<QString> shown;
  std::vector<QString> linesWhileOpen;
  for (const AnsweredBox& box : TakeBoxes()) {
    shown.push_back(box.text);
    linesWhileOpen.push_back(box.resultLineAtOpen);
  }
  std::vector<QString> expected;
  std::vector<QString> expectedLines;
  for (const Box& box : calc.boxes) {
    expected.push_back(QString::fromUtf8(box.text));
    expectedLines.push_back(ResultLineFor(box.resultWhileOpen));
  }
  EXPECT_EQ(shown, expected);
  EXPECT_EQ(linesWhileOpen, expectedLines);
  EXPECT_EQ(ResultLine(), ResultLineFor(calc.result));
  for (const FieldText& field : calc.fields) {
    EXPECT_EQ(Edit(field.slot)->text(), QString::fromUtf8(field.text)) << "field " << field.slot;
  }
  EXPECT_EQ(Engine().Computed[static_cast<std::size_t>(calc.mode)], 1);
}

INSTANTIATE_TEST_SUITE_P(EndToEnd, CalculationTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WindowTest, InformationBoxIsCentredWithOneOkButton) {
  ClickMode(5);
  Calculate();
  const std::vector<AnsweredBox> boxes = TakeBoxes();
  ASSERT_EQ(boxes.size(), 1U);
  const AnsweredBox& box = boxes.front();
  EXPECT_EQ(box.title, QStringLiteral("Information"));
  EXPECT_EQ(box.icon, QMessageBox::Information);
  EXPECT_EQ(box.buttonCount, 1);
  const QPoint screenCentre = Form().screen()->availableGeometry().center();
  EXPECT_LE((box.frame.center() - screenCentre).manhattanLength(), 1);
}

TEST_F(WindowTest, ChannelHeightWarningComesAfterTheWidthCheckAndBeforeTheResult) {
  ClickMode(5);
  TypeInto(20, QStringLiteral("0,2"));
  TypeInto(21, QStringLiteral("1,0"));
  Calculate();
  const std::vector<AnsweredBox> boxes = TakeBoxes();
  ASSERT_EQ(boxes.size(), 1U);
  EXPECT_EQ(boxes[0].text, QString::fromUtf8(kChannelTooLow));
  EXPECT_EQ(boxes[0].resultLineAtOpen, ResultLineFor("0,0"));
  EXPECT_NE(ResultLine(), ResultLineFor("0,0"));
}

// Junk in every field a user can type into is read by the window's rule and never stops the
// program: each calculation ends, its inputs are stored as read, and a result line is shown.
namespace {

const char* const kJunk[] = {
    "",
    " ",
    "abc",
    "-",
    ".",
    ",",
    "1,5,2",
    "  12,5  ",
    "1e999",
    "-1e999",
    "1e-999",
    "nan",
    "inf",
    "0x1A",
    "--5",
    "+7",
    "5.",
    ",5",
    "e5",
    "1e",
    "1e+",
    "ёжик",
    "١٢",
    "12345678901234567890123456789012345678901234567890",
    "0,000000000000001",
    "-0",
    "7e3x",
    "\t9",
};

bool SameNumber(double a, double b) {
  return (std::isnan(a) && std::isnan(b)) || a == b;
}

}  // namespace

class JunkInputTest : public WindowTest, public ::testing::WithParamInterface<int> {};

TEST_P(JunkInputTest, EveryJunkTextIsReadByTheRule) {
  const int mode = GetParam();
  const QRegularExpression resultLine(QStringLiteral("^Толщина тепловой изоляции = \\S+ мм$"));
  ClickMode(mode);
  std::vector<int> typeable;
  for (const FieldRow& field : FieldTable) {
    if (OnScreen(mode, field.slot) && !field.readOnly) {
      typeable.push_back(field.slot);
    }
  }
  ASSERT_FALSE(typeable.empty());
  for (const char* junk : kJunk) {
    SCOPED_TRACE(junk);
    for (int slot : typeable) {
      QLineEdit* edit = Edit(slot);
      edit->selectAll();
      edit->insert(QString::fromUtf8(junk));  // as a paste would
    }
    Calculate();
    for (const AnsweredBox& box : TakeBoxes()) EXPECT_FALSE(box.text.isEmpty());
    EXPECT_TRUE(resultLine.match(ResultLine()).hasMatch()) << ResultLine().toStdString();
    const std::string read = FirstCommaToPoint(junk);
    for (int slot : typeable) {
      SCOPED_TRACE(slot);
      EXPECT_TRUE(
          SameNumber(Engine().ParamSet[static_cast<std::size_t>(mode)][static_cast<std::size_t>(slot)],
                     ReadNumber(read)));
      EXPECT_EQ(Form().Screen().Formats().FieldFormat[static_cast<std::size_t>(slot)], MakeFieldFormat(read));
    }
  }
}

TEST_P(JunkInputTest, AVeryLongPastedTextIsReadWithoutTrouble) {
  const int mode = GetParam();
  ClickMode(mode);
  const QString longText = QStringLiteral("1,") + QString(100'000, QLatin1Char('7'));
  const int slot = mode == 5 ? 17 : 1;
  Edit(slot)->selectAll();
  Edit(slot)->insert(longText);
  ASSERT_EQ(Edit(slot)->text().size(), longText.size());
  Calculate();
  TakeBoxes();
  EXPECT_NEAR(Engine().ParamSet[static_cast<std::size_t>(mode)][static_cast<std::size_t>(slot)],
              1.0 + 7.0 / 9.0, 1e-12);
  EXPECT_EQ(Form().Screen().Formats().FieldFormat[static_cast<std::size_t>(slot)], "%9.7f");
}

INSTANTIATE_TEST_SUITE_P(EveryMode, JunkInputTest, ::testing::Range(1, 6),
                         [](const auto& info) { return "Mode" + std::to_string(info.param); });
