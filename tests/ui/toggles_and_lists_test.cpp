// Option toggles, the recommended-temperature hint and the pick lists.

#include <QAbstractItemView>
#include <QtTest/QTest>

#include "toolkit/accessible_controls.h"
#include "toolkit/clickable_label.h"
#include "ui/pick_list_items.h"
#include "ui/toggle_table.h"
#include "window_fixture.h"

namespace {

struct ToggleCase {
  int mode;
  Toggle toggle;
};

const ToggleCase kFlippableToggles[] = {
    {1, Toggle::Object},   {1, Toggle::Location}, {1, Toggle::Covering}, {1, Toggle::Hours},
    {2, Toggle::Object},   {2, Toggle::Covering}, {3, Toggle::Object},   {3, Toggle::Location},
    {3, Toggle::Covering}, {5, Toggle::Hours},
};

// The two texts of each toggle, for state 1 and state 0, as the user reads them.
struct ToggleTexts {
  Toggle toggle;
  const char* on;
  const char* off;
};
const ToggleTexts kToggleTexts[] = {
    {Toggle::Object, "Объект\nтруба", "Объект\nплоскость"},
    {Toggle::Location, "Расположение\nв помещении", "Расположение\nна открытом воздухе"},
    {Toggle::Covering, "Покрытие\nметалл", "Покрытие\nнеметалл"},
    {Toggle::Hours, "Число часов работы\nсвыше 5000 в год", "Число часов работы\nне более 5000 в год"},
};

QString TextOf(Toggle toggle, int state) {
  for (const ToggleTexts& texts : kToggleTexts) {
    if (texts.toggle == toggle) return QString::fromUtf8(state == 1 ? texts.on : texts.off);
  }
  return {};
}

const QString kHint35 = QStringLiteral("Рекомендуется +35С");
const QString kHint45 = QStringLiteral("Рекомендуется +45С");
const QString kHint55 = QStringLiteral("Рекомендуется +55С");
const QString kHint60 = QStringLiteral("Рекомендуется +60С");

}  // namespace

class ToggleTest : public WindowTest, public ::testing::WithParamInterface<ToggleCase> {};

TEST_P(ToggleTest, ClickFlipsTextCheckedStateAndTheCurrentModesFlagOnly) {
  const auto [mode, toggle] = GetParam();
  const ToggleRow& toggleRow = ToggleOf(toggle);
  ClickMode(mode);
  const ModeFlags before = FlagsOf(Engine(), toggleRow.option);
  const int first = before[static_cast<std::size_t>(mode)];
  for (int state : {1 - first, first}) {
    SCOPED_TRACE(state);
    Click(toggleRow.labelName);
    EXPECT_EQ(Label(toggleRow.labelName)->text(), TextOf(toggle, state));
    EXPECT_EQ(IsToggleChecked(Find<ClickableLabel>(QString::fromUtf8(toggleRow.labelName))), state == 1);
    ModeFlags expected = before;
    expected[static_cast<std::size_t>(mode)] = state;
    EXPECT_EQ(FlagsOf(Engine(), toggleRow.option), expected);
  }
}

TEST_P(ToggleTest, FlagStaysWithItsModeAcrossModeChanges) {
  const auto [mode, toggle] = GetParam();
  const ToggleRow& toggleRow = ToggleOf(toggle);
  ClickMode(mode);
  Click(toggleRow.labelName);
  const QString flipped = Label(toggleRow.labelName)->text();
  ClickMode(mode == 1 ? 5 : 1);
  ClickMode(mode);
  EXPECT_EQ(Label(toggleRow.labelName)->text(), flipped);
}

INSTANTIATE_TEST_SUITE_P(ShownToggles, ToggleTest, ::testing::ValuesIn(kFlippableToggles),
                         [](const auto& info) {
                           return std::string(ToggleOf(info.param.toggle).labelName) + "_InMode" +
                                  std::to_string(info.param.mode);
                         });

TEST_F(WindowTest, Mode2IsAlwaysIndoors) {
  ClickMode(2);
  for (int click = 0; click < 2; ++click) {
    Click("Stat_Lab");
    EXPECT_EQ(Label("Stat_Lab")->text(), QStringLiteral("Расположение\nв помещении"));
    EXPECT_TRUE(IsToggleChecked(Find<ClickableLabel>(QStringLiteral("Stat_Lab"))));
    EXPECT_EQ(Engine().Indoor[2], 1);
  }
}

TEST_F(WindowTest, ObjectToggleShowsAndHidesTheDiameterField) {
  ClickMode(1);
  TypeInto(slot::AirTemp, QStringLiteral("20"));
  Click("Con_Lab");
  EXPECT_TRUE(Panel(slot::PipeDiameter)->isVisible());
  EXPECT_EQ(Panel(slot::PipeDiameter)->pos(), QPoint(416, 104));
  EXPECT_EQ(Edit(slot::PipeDiameter)->text(), QStringLiteral("108"));
  Click("Con_Lab");
  EXPECT_FALSE(Panel(slot::PipeDiameter)->isVisible());
}

TEST_F(WindowTest, Mode3HintFollowsLocationCoveringAndCoolant) {
  ClickMode(3);
  EXPECT_EQ(HintOf7(), kHint60);
  Click("Type_Lab");  // outdoors: metal
  EXPECT_EQ(HintOf7(), kHint55);
  Click("Stat_Lab");  // indoors: from the coolant, 350
  EXPECT_EQ(HintOf7(), kHint45);
  Click("Type_Lab");  // indoors the covering does not count
  EXPECT_EQ(HintOf7(), kHint45);
  Click("Stat_Lab");  // outdoors again, non-metal
  EXPECT_EQ(HintOf7(), kHint60);
  EXPECT_EQ(Edit(slot::SurfaceTemp)->toolTip(), kHint60);
}

TEST_F(WindowTest, Mode3IndoorHintReadsTheCoolantAsTyped) {
  struct HintCase {
    const char* coolant;
    const QString& hint;
  };
  const HintCase cases[] = {{"100,5", kHint35}, {"101", kHint45}, {"", kHint35},    {"100", kHint35},
                            {"100.5", kHint45}, {"abc", kHint35}, {" 2e3", kHint45}};
  ClickMode(3);
  Click("Stat_Lab");
  for (const HintCase& hintCase : cases) {
    SCOPED_TRACE(hintCase.coolant);
    TypeInto(slot::CoolantTemp, QString::fromUtf8(hintCase.coolant));
    EXPECT_EQ(HintOf7(), hintCase.hint);
    ClickMode(1);  // the screen of mode 3 sets the hint afresh
    ClickMode(3);
    EXPECT_EQ(HintOf7(), hintCase.hint);
  }
}

TEST_F(WindowTest, Mode3HintChangesWithEveryKey) {
  ClickMode(3);
  Click("Stat_Lab");
  QLineEdit* coolant = Edit(slot::CoolantTemp);
  coolant->clear();
  const std::pair<char, const QString*> keys[] = {{'1', &kHint35}, {'0', &kHint35}, {'5', &kHint45}};
  for (const auto& [key, hint] : keys) {
    SCOPED_TRACE(key);
    QTest::keyClick(coolant, key);
    EXPECT_EQ(HintOf7(), *hint);
  }
}

TEST_F(WindowTest, DiameterListOpensOverTheFieldAndWritesTheChoice) {
  ClickMode(1);
  Click("Con_Lab");
  Click(Edit(slot::PipeDiameter));
  QComboBox* list = List("DiaList");
  EXPECT_TRUE(list->isVisible());
  EXPECT_EQ(list->pos(), QPoint(597, 105));
  EXPECT_TRUE(list->view()->isVisible()) << "the list drops down at once";
  Choose(list, QStringLiteral("219"));
  EXPECT_EQ(Edit(slot::PipeDiameter)->text(), QStringLiteral("219"));
  EXPECT_FALSE(list->isVisible());
  PickDiameter(slot::PipeDiameter, QStringLiteral(" "));
  EXPECT_EQ(Edit(slot::PipeDiameter)->text(), QStringLiteral(" "));
}

TEST_F(WindowTest, ChannelListsOpenOverTheirFields) {
  ClickMode(5);
  Click(Edit(slot::ChannelPipeDiameter));
  EXPECT_EQ(List("DiaList")->pos(), QPoint(689, 233));
  Choose(List("DiaList"), QStringLiteral("1420"));
  EXPECT_EQ(Edit(slot::ChannelPipeDiameter)->text(), QStringLiteral("1420"));
  for (const char* temperature : SupplyTemperatures) {
    SCOPED_TRACE(temperature);
    Click(Edit(slot::SupplyTemp));
    EXPECT_EQ(List("TempList")->pos(), QPoint(646, 265));
    Choose(List("TempList"), QString::fromUtf8(temperature));
    EXPECT_EQ(Edit(slot::SupplyTemp)->text(), QString::fromUtf8(temperature));
    EXPECT_FALSE(List("TempList")->isVisible());
  }
}

TEST_F(WindowTest, ShownListStaysUntilAChoiceAndWritesIntoItsOwnField) {
  ClickMode(4);
  Click(Edit(slot::PipeDiameter));
  List("DiaList")->hidePopup();  // the user clicks elsewhere
  ClickMode(5);
  Form().Screen().Hide();
  EXPECT_TRUE(List("DiaList")->isVisible());
  EXPECT_EQ(List("DiaList")->pos(), QPoint(597, 105));
  ClickMode(5);
  Choose(List("DiaList"), QStringLiteral("1220"));  // mode 5 filled the list anew
  EXPECT_EQ(Edit(slot::PipeDiameter)->text(), QStringLiteral("1220"));
  EXPECT_EQ(Edit(slot::ChannelPipeDiameter)->text(), QStringLiteral("108"));
}

TEST_F(WindowTest, ReadOnlyFieldsTakeNoTyping) {
  ClickMode(5);
  for (int slot : {slot::ChannelPipeDiameter, slot::SupplyTemp, slot::ReturnTemp}) {
    SCOPED_TRACE(slot);
    const QString before = Edit(slot)->text();
    QTest::keyClicks(Edit(slot), QStringLiteral("99"));
    EXPECT_EQ(Edit(slot)->text(), before);
  }
}
