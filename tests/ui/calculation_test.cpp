// The calculate button end to end: what the user types, toggles and picks, the boxes shown (with
// the result line as it stood while each box was open) and the result line and fields after.

#include <cmath>
#include <limits>

#include <QRegularExpression>
#include <QScreen>

#include "fields/field_table.h"
#include "fields/field_text.h"
#include "fields/mode_option.h"
#include "fields/pick_list_items.h"
#include "window_fixture.h"
#include "worked_cases.h"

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

// Field write-back, and the order of boxes and result line when an earlier result stands on the
// screen: what only the window does. The calculations themselves are the shared worked cases.
const char* kNoLossMessage = "При заданных условиях тепловые потери исключены";
const char* kCoolantRange = "Температура теплоносителя\nдолжна быть от 20C до 600C";
const char* kDiameterRange = "Диаметр трубы должен быть от 0.018м до 1.420м";
const char* kNoFreezing = "При заданных условиях замерзание исключено";
const char* kImpossible = "Заданы невыполнимые условия";
const char* kChannelTooNarrow = "Ширина канала недостаточна";
const char* kChannelTooLow = "Высота канала недостаточна";
const char* kChannelAtSurface = "Ошибка в исходных данных\nКанал выходит на поверхность земли";
const char* kChannelMismatch =
    "Ошибка в исходных данных\nПроверьте соответствие\nдиаметров труб и размеров канала";

const std::vector<Step> kMode4Example = {Type(slot::AirTemp, "-20"),  Pick(slot::PipeDiameter, "108"),
                                         Type(slot::WallMm, "5"),     Type(slot::WaterTemp, "20"),
                                         Type(slot::StopHours, "20"), Calc()};

std::vector<Step> Then(std::vector<Step> first, const std::vector<Step>& more) {
  first.insert(first.end(), more.begin(), more.end());
  return first;
}

const CalcCase kCases[] = {
    // Mode 1 writes its fields back: the norm with one decimal, the diameter in millimetres.
    {"Mode1WritesTheNormAndDiameterBack",
     1,
     {Click("Con_Lab"), Pick(slot::PipeDiameter, "108"), Calc()},
     {},
     "93,7",
     {{slot::NormFlux, "146,0"}, {slot::PipeDiameter, "108"}}},
    {"Mode1FlatSurfaceWritesTheDiameterAs1420",
     1,
     {Calc()},
     {},
     "173,3",
     {{slot::NormFlux, "135,0"}, {slot::PipeDiameter, "1420"}}},
    {"Mode1BlankDiameterIsWrittenBackAsZero",
     1,
     {Click("Con_Lab"), Pick(slot::PipeDiameter, " "), Calc()},
     {{kDiameterRange, "0,0"}},
     "0,0",
     {{slot::PipeDiameter, "0"}}},
    // Over an earlier result: a rejection of the inputs clears the line before its box ...
    {"Mode1AirNotColderClearsTheOldResultFirst",
     1,
     {Calc(), Type(slot::AirTemp, "20"), Type(slot::CoolantTemp, "20"), Calc()},
     {{kNoLossMessage, "0,0"}},
     "0,0",
     {{slot::AirTemp, "20"}, {slot::CoolantTemp, "20"}}},
    {"Mode4AirNotBelowZeroClearsTheOldResultFirst",
     4,
     Then(kMode4Example, {Type(slot::AirTemp, "0"), Calc()}),
     {{kNoFreezing, "0,0"}},
     "0,0",
     {}},
    {"Mode5ChannelReachesTheSurface",
     5,
     {Calc(), Type(slot::ChannelDepth, "0,2775"), Calc()},
     {{kChannelTooNarrow, "0,0"}, {kChannelAtSurface, "22,1"}},
     "0,0",
     {}},
    // ... a failure found while calculating shows its box over the old line.
    {"Mode1CoolantOutOfRangeShowsTheBoxOverTheOldResult",
     1,
     {Calc(), Type(slot::AirTemp, "5"), Type(slot::CoolantTemp, "10"), Calc()},
     {{kCoolantRange, "173,3"}},
     "0,0",
     {{slot::NormFlux, "0,0"}}},
    {"Mode4ImpossibleShowsTheBoxOverTheOldResult",
     4,
     Then(kMode4Example, {Type(slot::StopHours, "0,5"), Calc()}),
     {{kImpossible, "22,6"}},
     "0,0",
     {}},
    {"Mode5PoorGroundConductivity",
     5,
     {Type(slot::GroundLambda, "0,2"), Calc()},
     {{kChannelMismatch, "0,0"}},
     "0,0",
     {}},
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

// The shared worked cases typed into the window: the mode picture, the toggles, the fields as a
// user fills them (typed with a decimal comma, diameters and supply temperatures picked from
// their lists), then the calculate button.
namespace {

struct ToggleOfFlag {
  const char* label;
  int CaseFlags::*wanted;
  ModeOption option;
};

const ToggleOfFlag kToggles[] = {
    {"Con_Lab", &CaseFlags::pipe, ModeOption::Object},
    {"Stat_Lab", &CaseFlags::indoor, ModeOption::Location},
    {"Type_Lab", &CaseFlags::metal, ModeOption::Covering},
    {"TimeLab", &CaseFlags::longService, ModeOption::Hours},
};

// The text a user types for a value: shortest form, decimal comma.
QString TypedText(double value) {
  return QString::number(value, 'g', 12).replace(QLatin1Char('.'), QLatin1Char(','));
}

bool ReadsAs(const char* text, int slot, double value) {
  return std::fabs(StoredValue(slot, ReadNumber(FirstCommaToPoint(text))) - value) < 1e-12;
}

// The item of the field's pick list that gives the value, or nullptr when the list has none.
const char* ListItemFor(int mode, int slot, double value) {
  const FieldRow* field = FindField(slot);
  if (field->pickList == FieldList::Diameters) {
    for (const char* item : DiametersOfMode(mode)) {
      if (ReadsAs(item, slot, value)) return item;
    }
  } else if (field->pickList == FieldList::SupplyTemperatures) {
    for (const char* item : SupplyTemperatures) {
      if (ReadsAs(item, slot, value)) return item;
    }
  }
  return nullptr;
}

// A read-only field takes only what its list offers (or keeps its initial text): diameters of
// 1200 mm and more, the small channel pipe and 50 °C in the supply pipe cannot be entered.
bool EnterableInTheWindow(const WorkedCase& c) {
  for (const auto& [slot, value] : c.inputs) {
    const FieldRow* field = FindField(slot);
    if (field == nullptr) return false;
    if (field->readOnly && !ReadsAs(field->initialText, slot, value) &&
        ListItemFor(c.mode, slot, value) == nullptr) {
      return false;
    }
  }
  return true;
}

std::vector<WorkedCase> EnterableCases() {
  std::vector<WorkedCase> cases;
  for (const WorkedCase& c : WorkedCases()) {
    if (EnterableInTheWindow(c)) cases.push_back(c);
  }
  return cases;
}

}  // namespace

class WorkedCaseWindowTest : public WindowTest, public ::testing::WithParamInterface<WorkedCase> {
 protected:
  void Enter(int mode, int slot, double value) {
    QLineEdit* edit = Edit(slot);
    ASSERT_NE(edit, nullptr);
    if (!edit->isReadOnly()) {
      TypeInto(slot, TypedText(value));
      return;
    }
    if (ReadsAs(edit->text().toUtf8().constData(), slot, value)) return;
    const QString item = QString::fromUtf8(ListItemFor(mode, slot, value));
    if (slot == slot::SupplyTemp) {
      PickSupplyTemperature(item);
      return;
    }
    // The diameter of a flat surface is read from its hidden field: show the field to pick.
    const bool hidden = !Panel(slot)->isVisible();
    if (hidden) WindowTest::Click("Con_Lab");
    PickDiameter(slot, item);
    if (hidden) WindowTest::Click("Con_Lab");
  }

  // Toggles not on the mode's screen stay as they are: their flags do not count in that mode.
  void SetFlags(int mode, const CaseFlags& flags) {
    for (const ToggleOfFlag& toggle : kToggles) {
      const int now = OptionFlag(Engine(), toggle.option, mode);
      if (now != flags.*toggle.wanted && Label(toggle.label)->isVisible()) WindowTest::Click(toggle.label);
    }
  }
};

TEST_P(WorkedCaseWindowTest, ResultLineBoxesAndSlots) {
  const WorkedCase& c = GetParam();
  SCOPED_TRACE(c.source);
  ClickMode(c.mode);
  for (const auto& [slot, value] : c.inputs) {
    SCOPED_TRACE("field " + std::to_string(slot));
    Enter(c.mode, slot, value);
    if (HasFatalFailure()) return;
  }
  SetFlags(c.mode, c.flags);
  const QString lineBefore = ResultLine();
  Calculate();

  const QString expectedLine = QString::fromStdString(::ResultLine(c));
  std::vector<QString> texts;
  for (const AnsweredBox& box : TakeBoxes()) {
    texts.push_back(box.text);
    // Rejected inputs clear the line before the box; otherwise the old line stands under it.
    EXPECT_EQ(box.resultLineAtOpen, c.shown == ResultShown::BeforeBoxes ? expectedLine : lineBefore)
        << box.text.toStdString();
  }
  std::vector<QString> expectedTexts;
  for (const std::string& box : c.boxes) expectedTexts.push_back(QString::fromStdString(box));
  EXPECT_EQ(texts, expectedTexts);
  EXPECT_EQ(ResultLine(), expectedLine);
  const SlotValues& stored = Engine().ParamSet[static_cast<std::size_t>(c.mode)];
  for (const auto& [slot, value] : c.slotsAfter) {
    EXPECT_NEAR(stored[static_cast<std::size_t>(slot)], value, c.tolerance) << "slot " << slot;
  }
}

INSTANTIATE_TEST_SUITE_P(AllModes, WorkedCaseWindowTest, ::testing::ValuesIn(EnterableCases()),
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
  TypeInto(slot::ChannelHeight, QStringLiteral("0,2"));
  TypeInto(slot::ChannelWidth, QStringLiteral("1,0"));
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

constexpr double kInf = std::numeric_limits<double>::infinity();

// What the reading rule makes of a text: the first comma becomes a point, the number is taken as
// far as it goes (a text not starting with one reads 0), and the format counts every character
// after that point (at most 7 decimals).
struct JunkText {
  const char* typed;
  double read;
  const char* format;
};

// clang-format off
const JunkText kJunk[] = {
    {"", 0, "%1.0f"},            {" ", 0, "%1.0f"},           {"abc", 0, "%1.0f"},
    {"-", 0, "%1.0f"},           {".", 0, "%2.0f"},           {",", 0, "%2.0f"},
    {"1,5,2", 1.5, "%5.3f"},     {"  12,5  ", 12.5, "%5.3f"}, {"1e999", kInf, "%1.0f"},
    {"-1e999", -kInf, "%1.0f"},  {"1e-999", 0, "%1.0f"},      {"nan", 0, "%1.0f"},
    {"inf", 0, "%1.0f"},         {"0x1A", 0, "%1.0f"},        {"--5", 0, "%1.0f"},
    {"+7", 7, "%1.0f"},          {"5.", 5, "%2.0f"},          {",5", 0.5, "%3.1f"},
    {"e5", 0, "%1.0f"},          {"1e", 1, "%1.0f"},          {"1e+", 1, "%1.0f"},
    {"ёжик", 0, "%1.0f"},        {"١٢", 0, "%1.0f"},          {"-0", 0, "%1.0f"},
    {"7e3x", 7000, "%1.0f"},     {"\t9", 9, "%1.0f"},         {"0,000000000000001", 1e-15, "%9.7f"},
    {"12345678901234567890123456789012345678901234567890", 1.2345678901234567890123456789012345678901234567890e49, "%1.0f"},
};
// clang-format on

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
  for (const JunkText& junk : kJunk) {
    SCOPED_TRACE(junk.typed);
    for (int slot : typeable) {
      QLineEdit* edit = Edit(slot);
      edit->selectAll();
      edit->insert(QString::fromUtf8(junk.typed));  // as a paste would
    }
    Calculate();
    for (const AnsweredBox& box : TakeBoxes()) EXPECT_FALSE(box.text.isEmpty());
    EXPECT_TRUE(resultLine.match(ResultLine()).hasMatch()) << ResultLine().toStdString();
    for (int slot : typeable) {
      SCOPED_TRACE(slot);
      EXPECT_EQ(Engine().ParamSet[static_cast<std::size_t>(mode)][static_cast<std::size_t>(slot)], junk.read);
      EXPECT_EQ(Form().Screen().Formats().FieldFormat[static_cast<std::size_t>(slot)], junk.format);
    }
  }
}

TEST_P(JunkInputTest, AVeryLongPastedTextIsReadWithoutTrouble) {
  const int mode = GetParam();
  ClickMode(mode);
  const QString longText = QStringLiteral("1,") + QString(100'000, QLatin1Char('7'));
  const int slot = mode == 5 ? slot::GroundTemp : slot::AirTemp;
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
