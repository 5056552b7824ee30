// Option toggles, the recommended-temperature hint and the pick lists.

#include <algorithm>
#include <functional>

#include <QAbstractItemView>
#include <QtTest/QTest>

#include "toolkit/accessible_controls.h"
#include "toolkit/clickable_label.h"
#include "fields/pick_list_items.h"
#include "ui/toggle_table.h"
#include "window_fixture.h"

namespace {

struct ToggleCase {
  int mode;
  Toggle toggle;
};

// Mode 2 has no Location row because its location is fixed, and mode 4 has no rows because it
// shows no toggles.
const ToggleCase kFlippableToggles[] = {
    {1, Toggle::Object},   {1, Toggle::Location}, {1, Toggle::Covering}, {1, Toggle::Hours},
    {2, Toggle::Object},   {2, Toggle::Covering}, {3, Toggle::Object},   {3, Toggle::Location},
    {3, Toggle::Covering}, {5, Toggle::Hours},
};

// The two texts of each toggle, for state 1 and state 0, as the user reads them, and as a screen
// reader says them: the question as the name, the answer as the description.
struct ToggleTexts {
  Toggle toggle;
  const char* on;
  const char* off;
  const char* question;
  const char* answerOn;
  const char* answerOff;
};
const ToggleTexts kToggleTexts[] = {
    {Toggle::Object, "Объект\nтруба", "Объект\nплоскость", "Объект", "труба", "плоскость"},
    {Toggle::Location, "Расположение\nв помещении", "Расположение\nна открытом воздухе", "Расположение",
     "в помещении", "на открытом воздухе"},
    {Toggle::Covering, "Покрытие\nметалл", "Покрытие\nнеметалл", "Покрытие", "металл", "неметалл"},
    {Toggle::Hours, "Число часов работы\nсвыше 5000 в год", "Число часов работы\nне более 5000 в год",
     "Число часов работы в год", "свыше 5000 в год", "не более 5000 в год"},
};

const ToggleTexts& TextsOf(Toggle toggle) {
  // The search result is dereferenced unchecked, so every toggle passed in needs a row in
  // kToggleTexts. The reference points into that constant table and stays valid.
  return *std::ranges::find(kToggleTexts, toggle, &ToggleTexts::toggle);
}

QString TextOf(Toggle toggle, int state) {
  return QString::fromUtf8(state == 1 ? TextsOf(toggle).on : TextsOf(toggle).off);
}

QString AnswerFor(Toggle toggle, int state) {
  return QString::fromUtf8(state == 1 ? TextsOf(toggle).answerOn : TextsOf(toggle).answerOff);
}

const QString kHint35 = QStringLiteral("Рекомендуется +35С");
const QString kHint45 = QStringLiteral("Рекомендуется +45С");
const QString kHint55 = QStringLiteral("Рекомендуется +55С");
const QString kHint60 = QStringLiteral("Рекомендуется +60С");

}  // namespace

class ToggleTest : public WindowTest, public ::testing::WithParamInterface<ToggleCase> {};

// Clicks twice and checks after each click, so both directions of the flip are covered whichever
// state the mode starts in. With a first state of 0 the loop expects 1 and then 0.
TEST_P(ToggleTest, ClickFlipsTextSpokenAnswerAndTheCurrentModesFlagOnly) {
  const auto [mode, toggle] = GetParam();
  const ToggleRow& toggleRow = ToggleOf(toggle);
  ClickMode(mode);
  // A copy of the flags of all modes, which the clicks below cannot change.
  const ModeFlags before = FlagsOf(Engine(), toggleRow.option);
  const int first = before[static_cast<std::size_t>(mode)];
  for (int state : {1 - first, first}) {
    SCOPED_TRACE(state);
    Click(toggleRow.labelName);
    EXPECT_EQ(Label(toggleRow.labelName)->text(), TextOf(toggle, state));
    auto* label = Find<ClickableLabel>(QString::fromUtf8(toggleRow.labelName));
    EXPECT_EQ(label->accessibleName(), QString::fromUtf8(TextsOf(toggle).question));
    EXPECT_EQ(AnswerOf(label), AnswerFor(toggle, state));
    EXPECT_FALSE(IsAnswerFixed(label));
    // Starts from the flags before any click and alters this mode's entry only, so a click that
    // also touched another mode's flag would fail the comparison.
    ModeFlags expected = before;
    expected[static_cast<std::size_t>(mode)] = state;
    EXPECT_EQ(FlagsOf(Engine(), toggleRow.option), expected);
  }
}

// The modes share one label per toggle, so the flipped text has to be set again from the mode's
// own flag on return.
TEST_P(ToggleTest, FlagStaysWithItsModeAcrossModeChanges) {
  const auto [mode, toggle] = GetParam();
  const ToggleRow& toggleRow = ToggleOf(toggle);
  ClickMode(mode);
  Click(toggleRow.labelName);
  const QString flipped = Label(toggleRow.labelName)->text();
  // Goes to any mode other than the one under test: 5 when that is mode 1, otherwise 1.
  ClickMode(mode == 1 ? 5 : 1);
  ClickMode(mode);
  EXPECT_EQ(Label(toggleRow.labelName)->text(), flipped);
}

INSTANTIATE_TEST_SUITE_P(ShownToggles, ToggleTest, ::testing::ValuesIn(kFlippableToggles),
                         [](const auto& info) {
                           // Gives names such as Con_Lab_InMode1. Label and mode together tell the
                           // rows apart, as test names within a suite must be unique.
                           return std::string(ToggleOf(info.param.toggle).labelName) + "_InMode" +
                                  std::to_string(info.param.mode);
                         });

// Checked after each of two clicks, since a toggle that really flipped would be back at its first
// state after the second.
TEST_F(WindowTest, Mode2IsAlwaysIndoorsAndSaysSo) {
  ClickMode(2);
  for (int click = 0; click < 2; ++click) {
    Click("Stat_Lab");
    EXPECT_EQ(Label("Stat_Lab")->text(), QStringLiteral("Расположение\nв помещении"));
    auto* label = Find<ClickableLabel>(QStringLiteral("Stat_Lab"));
    EXPECT_EQ(AnswerOf(label), QStringLiteral("в помещении"));
    EXPECT_TRUE(IsAnswerFixed(label)) << "told as read only";
    EXPECT_EQ(Engine().Indoor[2], 1);
  }
  ClickMode(3);  // the same toggle is free again where the location can be chosen
  EXPECT_FALSE(IsAnswerFixed(Find<ClickableLabel>(QStringLiteral("Stat_Lab"))));
}

// The object starts as a plane, so the first click makes it a pipe and brings up the diameter
// field with its initial 108; the second click hides it again.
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

// Outdoors the covering decides: +60 for non-metal, +55 for metal. Indoors the coolant decides,
// and 350 gives +45 with either covering. The steps return to the starting state to show that
// nothing of the indoor hint remains.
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
  // A screen reader says the degrees in full; the hint shows as it is.
  EXPECT_EQ(Edit(slot::SurfaceTemp)->accessibleDescription(), QStringLiteral("Рекомендуется +60 °C"));
}

TEST_F(WindowTest, Mode3IndoorHintReadsTheCoolantAsTyped) {
  struct HintCase {
    const char* coolant;
    const QString& hint;
  };
  // Indoors the hint is +45 above 100 and +35 otherwise. A point works as the decimal mark and a
  // comma does not: 100.5 gives +45, but 100,5 gives +35, like empty text or abc. The text " 2e3"
  // is read as 2000 in spite of the leading space.
  const HintCase cases[] = {{"100,5", kHint35}, {"101", kHint45}, {"", kHint35},    {"100", kHint35},
                            {"100.5", kHint45}, {"abc", kHint35}, {" 2e3", kHint45}};
  ClickMode(3);
  Click("Stat_Lab");
  for (const HintCase& hintCase : cases) {
    SCOPED_TRACE(hintCase.coolant);
    TypeInto(slot::CoolantTemp, QString::fromUtf8(hintCase.coolant));
    // Checked first as the typing leaves it, then again after the screen has been rebuilt, so both
    // ways of setting the hint must agree.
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
  // The field holds 350 at first; cleared, the keys build up 1, 10 and 105, and only the last is
  // above 100.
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
  // One pixel below the top of the field's panel, which stands at 104.
  EXPECT_EQ(list->pos(), QPoint(597, 105));
  EXPECT_TRUE(list->view()->isVisible()) << "the list drops down at once";
  Choose(list, QStringLiteral("219"));
  EXPECT_EQ(Edit(slot::PipeDiameter)->text(), QStringLiteral("219"));
  EXPECT_FALSE(list->isVisible());
  // The last item is a single space, and it is written to the field as it is, not turned into
  // empty text.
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
    // A choice hides the list, so each temperature needs a new click on the field to open it.
    Click(Edit(slot::SupplyTemp));
    EXPECT_EQ(List("TempList")->pos(), QPoint(646, 265));
    Choose(List("TempList"), QString::fromUtf8(temperature));
    EXPECT_EQ(Edit(slot::SupplyTemp)->text(), QString::fromUtf8(temperature));
    EXPECT_FALSE(List("TempList")->isVisible());
  }
}

// A list dismissed without a choice (a click elsewhere closes its drop-down) goes with its closed
// box, and no screen change leaves one behind.
TEST_F(WindowTest, ListClosedWithoutAChoiceGoesAndNoScreenChangeLeavesOne) {
  // Mode 4 shows the diameter field from the start, so no toggle has to be clicked before its list
  // can open.
  ClickMode(4);
  Click(Edit(slot::PipeDiameter));
  ASSERT_TRUE(List("DiaList")->isVisible());
  List("DiaList")->hidePopup();  // the user clicks elsewhere
  EXPECT_FALSE(List("DiaList")->isVisible());
  EXPECT_EQ(Edit(slot::PipeDiameter)->text(), QStringLiteral("108"));

  struct ScreenChange {
    const char* name;
    std::function<void()> change;
  };
  // Clicking the current mode again is included, as it changes no mode but must still close an
  // open list.
  const ScreenChange changes[] = {{"another mode", [this] { ClickMode(5); }},
                                  {"the same mode", [this] { ClickMode(4); }},
                                  {"an information page", [this] { Click("Label1"); }}};
  for (const ScreenChange& change : changes) {
    SCOPED_TRACE(change.name);
    // Puts every round back on the same screen with the list open, whichever change the round
    // before made.
    ClickMode(4);
    Click(Edit(slot::PipeDiameter));
    ASSERT_TRUE(List("DiaList")->isVisible());
    change.change();
    EXPECT_FALSE(List("DiaList")->isVisible());
    // The drop-down is a popup of its own, so it is checked apart from the closed box.
    EXPECT_FALSE(List("DiaList")->view()->isVisible());
  }
  ClickMode(5);
  // 1220 lies beyond the 1020 that ends the other modes' list, so it can be picked only if mode
  // 5's items are in place. The choice must reach mode 5's own field and leave the 108 of the
  // other diameter field alone.
  PickDiameter(slot::ChannelPipeDiameter, QStringLiteral("1220"));  // mode 5 filled the list anew
  EXPECT_EQ(Edit(slot::ChannelPipeDiameter)->text(), QStringLiteral("1220"));
  EXPECT_EQ(Edit(slot::PipeDiameter)->text(), QStringLiteral("108"));
}

// The keys go directly to each edit box, so unchanged text shows that the box itself refuses
// typing; these fields are filled by other means, such as the lists.
TEST_F(WindowTest, ReadOnlyFieldsTakeNoTyping) {
  ClickMode(5);
  for (int slot : {slot::ChannelPipeDiameter, slot::SupplyTemp, slot::ReturnTemp}) {
    SCOPED_TRACE(slot);
    const QString before = Edit(slot)->text();
    QTest::keyClicks(Edit(slot), QStringLiteral("99"));
    EXPECT_EQ(Edit(slot)->text(), before);
  }
}
