// Mode screens: what each mode shows and where, the heading, toggles, lists and hint, and what a
// screen shows when its mode is entered again.

#include "engine/mode_titles.h"
#include "fields/field_table.h"
#include "window_fixture.h"

namespace {

const QString kZeroResult = ResultLineFor("0,0");

// A field of a screen as the user first sees it: top edge in the window (all stand at left 416)
// and the initial text of its edit box.
struct ShownField {
  int slot;
  int top;
  const char* text;
};

struct ScreenCase {
  int mode;
  bool optionToggles;  // object, location, covering
  bool hoursToggle;
  bool diameterField;  // field 3 with the object as first shown
  // Null in modes 4 and 5, whose option toggles are hidden; the text is compared only when
  // optionToggles is set.
  const char* location;
  const char* diameters[2];  // first and last item of DiaList
  // Listed in ascending slot order, because the test compares the slots with ones gathered by
  // counting up. A mode that hides the diameter field at first still lists it, so that its place
  // and text are checked too.
  std::vector<ShownField> fields;
};

// clang-format off
const ScreenCase kScreens[] = {
    {1, true, true, false, "Расположение\nна открытом воздухе", {"18", " "},
     {{slot::AirTemp, 72, "20"}, {slot::PipeDiameter, 104, "108"}, {slot::CoolantTemp, 136, "350"},
      {slot::NormFlux, 200, "20,0"}}},
    {2, true, false, false, "Расположение\nв помещении", {"18", " "},
     {{slot::AirTemp, 72, "20"}, {slot::PipeDiameter, 104, "108"}, {slot::CoolantTemp, 136, "350"},
      {slot::Humidity, 200, "20"}}},
    {3, true, false, false, "Расположение\nна открытом воздухе", {"18", " "},
     {{slot::AirTemp, 72, "20"}, {slot::PipeDiameter, 104, "108"}, {slot::CoolantTemp, 136, "350"},
      {slot::SurfaceTemp, 200, "20"}}},
    {4, false, false, true, nullptr, {"18", " "},
     {{slot::AirTemp, 72, "20"}, {slot::PipeDiameter, 104, "108"}, {slot::WallMm, 136, "5,0"},
      {slot::WaterTemp, 168, "20"}, {slot::StopHours, 200, "20"}}},
    {5, false, true, false, nullptr, {"32", "1420"},
     {{slot::GroundTemp, 72, "5"}, {slot::GroundLambda, 104, "1,8"}, {slot::ChannelDepth, 136, "2,0"},
      {slot::ChannelHeight, 168, "0,555"}, {slot::ChannelWidth, 200, "0,555"},
      {slot::ChannelPipeDiameter, 232, "108"}, {slot::SupplyTemp, 264, "65"}, {slot::ReturnTemp, 296, "50"}}},
};
// clang-format on

QString Text(const char* text) {
  return QString::fromUtf8(text);
}

}  // namespace

class ModeScreenTest : public WindowTest, public ::testing::WithParamInterface<ScreenCase> {};

// Checks the screen from both sides: each listed field has its place, height and text, and a scan
// of all slots then shows that no unlisted field is visible.
TEST_P(ModeScreenTest, ScreenShowsTheModesFieldsAtTheirPlaces) {
  const ScreenCase& screen = GetParam();
  ClickMode(screen.mode);
  EXPECT_EQ(Engine().CurMode, screen.mode);
  EXPECT_EQ(Label("Head_Lab")->text(), Text(ModeTitles[static_cast<std::size_t>(screen.mode)]));
  std::vector<int> shown;
  for (const ShownField& field : screen.fields) {
    SCOPED_TRACE(field.slot);
    // Only the diameter field can be listed and yet hidden. In mode 1 the object starts as a
    // plane, so three of the four listed slots go into shown; in mode 4 all five do.
    const bool onScreen = field.slot != slot::PipeDiameter || screen.diameterField;
    if (onScreen) shown.push_back(field.slot);
    EXPECT_EQ(Panel(field.slot)->isVisible(), onScreen);
    EXPECT_EQ(Panel(field.slot)->pos(), QPoint(416, field.top));
    EXPECT_EQ(Edit(field.slot)->height(), 18);
    EXPECT_EQ(Edit(field.slot)->text(), Text(field.text));
  }
  std::vector<int> visible;
  for (int slot = 1; slot < kFieldSlotLimit; ++slot) {
    // Slot numbers without a field are passed over before their panel is asked for.
    if (SlotHasField(slot) && Panel(slot)->isVisible()) visible.push_back(slot);
  }
  EXPECT_EQ(visible, shown);
}

TEST_P(ModeScreenTest, ScreenShowsButtonsZeroResultTogglesAndList) {
  const ScreenCase& screen = GetParam();
  ClickMode(screen.mode);
  EXPECT_TRUE(Find("Button2")->isVisible());
  EXPECT_TRUE(Find("RepButton")->isVisible());
  EXPECT_TRUE(Label("Res_Pan")->isVisible());
  EXPECT_EQ(ResultLine(), kZeroResult);

  EXPECT_EQ(Find("Con_Panel")->isVisible(), screen.optionToggles);
  EXPECT_EQ(Find("Stat_Pan")->isVisible(), screen.optionToggles);
  EXPECT_EQ(Find("Type_Panel")->isVisible(), screen.optionToggles);
  EXPECT_EQ(Find("TimePan")->isVisible(), screen.hoursToggle);
  // The texts are compared only where the toggles are on screen; modes 4 and 5 have no location
  // text to compare with.
  if (screen.optionToggles) {
    EXPECT_EQ(Label("Con_Lab")->text(), QStringLiteral("Объект\nплоскость"));
    EXPECT_EQ(Label("Stat_Lab")->text(), Text(screen.location));
    EXPECT_EQ(Label("Type_Lab")->text(), QStringLiteral("Покрытие\nнеметалл"));
  }
  if (screen.hoursToggle) {
    EXPECT_EQ(Label("TimeLab")->text(), QStringLiteral("Число часов работы\nне более 5000 в год"));
  }
  QComboBox* diameters = List("DiaList");
  // An assertion rather than an expectation, as the lines below read items 0 and 22, the first and
  // last of 23.
  ASSERT_EQ(diameters->count(), 23);
  EXPECT_EQ(diameters->itemText(0), Text(screen.diameters[0]));
  EXPECT_EQ(diameters->itemText(22), Text(screen.diameters[1]));
  // The list is filled on entering the mode but stays hidden until a field that uses it is
  // clicked.
  EXPECT_FALSE(diameters->isVisible());
}

// Mode 3 opens outdoors with a non-metal covering, which gives +60. In the other modes the panel
// and its edit box must both have an empty tooltip, so a hint left over from mode 3 would show up
// here.
TEST_P(ModeScreenTest, SurfaceTemperatureHintIsShownOnlyInMode3) {
  const ScreenCase& screen = GetParam();
  ClickMode(screen.mode);
  const QString expected = screen.mode == 3 ? QStringLiteral("Рекомендуется +60С") : QString();
  EXPECT_EQ(Panel(slot::SurfaceTemp)->toolTip(), expected);
  EXPECT_EQ(Edit(slot::SurfaceTemp)->toolTip(), expected);
}

INSTANTIATE_TEST_SUITE_P(EveryMode, ModeScreenTest, ::testing::ValuesIn(kScreens),
                         [](const auto& info) { return "Mode" + std::to_string(info.param.mode); });

// Modes 1 to 4 and mode 5 fill the same DiaList with different items, so leaving mode 5 has to
// fill it again. The whole list is compared, not just its ends.
TEST_F(WindowTest, SwitchingFromMode5PutsThePipeDiametersBack) {
  // Reads the list afresh at each call, so the three calls below give three separate snapshots.
  const auto items = [this] {
    QStringList texts;
    for (int i = 0; i < List("DiaList")->count(); ++i) texts << List("DiaList")->itemText(i);
    return texts;
  };
  const QStringList atStart = items();  // the pipe diameters, 18 to 1020 and a blank
  ASSERT_EQ(atStart.size(), 23);
  ASSERT_EQ(atStart.front(), QStringLiteral("18"));
  ClickMode(5);
  // Without this check the last comparison would also pass if mode 5 had never changed the list.
  ASSERT_NE(items(), atStart);
  ClickMode(1);
  EXPECT_EQ(items(), atStart);
}

// Typing alone stores nothing: with no calculation in mode 1 or 3, the 7 lives only in the shared
// edit box and both parameter sets still hold 0.0. The object flag is kept per mode, so mode 1
// comes back with the pipe and its diameter field.
TEST_F(WindowTest, ModeChangeReadsNothingAndResetsNothing) {
  ClickMode(1);
  Click("Con_Lab");
  TypeInto(slot::AirTemp, QStringLiteral("7"));
  ClickMode(3);
  EXPECT_EQ(Edit(slot::AirTemp)->text(), QStringLiteral("7"));  // shared edit box keeps its text
  EXPECT_EQ(Engine().ParamSet[1][slot::AirTemp], 0.0);
  EXPECT_EQ(Engine().ParamSet[3][slot::AirTemp], 0.0);
  ClickMode(1);
  EXPECT_EQ(Label("Con_Lab")->text(), QStringLiteral("Объект\nтруба"));
  EXPECT_TRUE(Panel(slot::PipeDiameter)->isVisible());
  EXPECT_EQ(Panel(slot::PipeDiameter)->pos(), QPoint(416, 104));
}

// Once a mode has been calculated, entering it again puts its stored inputs and result back over
// whatever the shared edit boxes hold. Here mode 2, not calculated, leaves 3 and -1 in the boxes,
// and mode 3 replaces them with its own 15 and 350.
TEST_F(WindowTest, CalculatedModeShowsItsOwnStoredValuesOnReEntry) {
  ClickMode(3);
  TypeInto(slot::AirTemp, QStringLiteral("15"));
  TypeInto(slot::SurfaceTemp, QStringLiteral("45"));
  Calculate();
  const QString mode3Result = ResultLine();
  // A zero result would make the later comparison pass without anything having been restored.
  ASSERT_NE(mode3Result, kZeroResult);

  ClickMode(2);
  TypeInto(slot::AirTemp, QStringLiteral("3"));
  TypeInto(slot::CoolantTemp, QStringLiteral("-1"));
  EXPECT_EQ(ResultLine(), kZeroResult);

  ClickMode(3);
  EXPECT_EQ(Edit(slot::AirTemp)->text(), QStringLiteral("15"));
  EXPECT_EQ(Edit(slot::CoolantTemp)->text(), QStringLiteral("350"));
  EXPECT_EQ(Edit(slot::SurfaceTemp)->text(), QStringLiteral("45"));
  EXPECT_EQ(ResultLine(), mode3Result);
}

// The surface at 20 equals the air at 20, so the calculation is refused with a box. The mode is
// marked as computed all the same: the 11 typed in mode 1 gives way to mode 3's stored 20 on
// return, next to a zero result.
TEST_F(WindowTest, FailedCalculationStillCountsAsCalculated) {
  ClickMode(3);
  TypeInto(slot::SurfaceTemp, QStringLiteral("20"));  // surface not warmer than the air
  Calculate();
  ExpectBoxes({QStringLiteral("Температура на поверхности ниже температуры среды\n Расчет невозможен")});
  ClickMode(1);
  TypeInto(slot::AirTemp, QStringLiteral("11"));
  ClickMode(3);
  EXPECT_EQ(Engine().Computed[3], 1);
  EXPECT_EQ(Edit(slot::AirTemp)->text(), QStringLiteral("20"));
  EXPECT_EQ(ResultLine(), kZeroResult);
}

// The number of decimals belongs to the field, not to the mode. Mode 1 stores 20 typed without
// decimals, mode 2 then types 20,5 into the same field, and mode 1 shows its 20 as 20,0.
TEST_F(WindowTest, FormatsAreSharedByTheModes) {
  ClickMode(1);
  TypeInto(slot::AirTemp, QStringLiteral("20"));
  Calculate();
  ClickMode(2);
  TypeInto(slot::AirTemp, QStringLiteral("20,5"));
  Calculate();
  TakeBoxes();  // whatever mode 2 says about its inputs
  ClickMode(1);
  EXPECT_EQ(Edit(slot::AirTemp)->text(), QStringLiteral("20,0"));
}

TEST_F(WindowTest, StoredValuesComeBackWithTheDecimalsTyped) {
  struct FormatCase {
    const char* typed;
    const char* shown;
  };
  // The expected texts follow the count of characters after the first separator, up to seven.
  // "12,5" with two trailing spaces has three, so it returns as 12,500; "1,5,2" also has three and
  // returns as 1,500. Nine decimals are rounded to seven, and a typed point comes back as a comma.
  const FormatCase cases[] = {{"0,35", "0,35"}, {"12,5  ", "12,500"}, {"-7", "-7"},
                              {"3.25", "3,25"}, {"1,5,2", "1,500"},   {"1,123456789", "1,1234568"}};
  for (const FormatCase& format : cases) {
    SCOPED_TRACE(format.typed);
    ClickMode(1);
    TypeInto(slot::AirTemp, QStringLiteral("500"));
    TypeInto(slot::CoolantTemp, QString::fromUtf8(format.typed));
    Calculate();
    TakeBoxes();
    // Leaving and entering again makes the screen rewrite the edit box from the stored value;
    // until then it could still hold the typed text.
    ClickMode(2);
    ClickMode(1);
    EXPECT_EQ(Edit(slot::CoolantTemp)->text(), Text(format.shown));
  }
}

// Hiding clears the screen but leaves the engine alone: the current mode stays 1 and its object
// stays a pipe. Clicking the picture of the mode that is already current must therefore still
// build the screen, with the diameter field included.
TEST_F(WindowTest, HidingTheScreenKeepsTheModeAndAPictureClickBringsItBack) {
  ClickMode(1);
  Click("Con_Lab");
  Form().Screen().Hide();
  for (const FieldRow& field : FieldTable) EXPECT_FALSE(Panel(field.slot)->isVisible()) << field.slot;
  for (const char* name :
       {"Button2", "RepButton", "Res_Pan", "Con_Panel", "Stat_Pan", "Type_Panel", "TimePan"}) {
    EXPECT_FALSE(Find(QString::fromUtf8(name))->isVisible()) << name;
  }
  EXPECT_EQ(Engine().CurMode, 1);
  EXPECT_EQ(Engine().IsPipe[1], 1);
  ClickMode(1);
  EXPECT_TRUE(Panel(slot::PipeDiameter)->isVisible());
  EXPECT_TRUE(Find("Button2")->isVisible());
}
