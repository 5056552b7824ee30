// The menu: its items and lamps, the hover highlight and where it ends, and the exit item,
// which ends the program at once with exit code 0.

#include <cstdio>

#include <gmock/gmock.h>

#include <QtTest/QTest>

#include "same_picture.h"
#include "window_fixture.h"

namespace {

struct MenuItemLook {
  int item;
  const char* label;
  QRect geometry;
  const char* caption;
  const char* lamp;
  QPoint lampPlace;
};

const MenuItemLook kItems[] = {
    {1, "Label1", {16, 90, 349, 27}, "Общие сведения о материале", "Image1", {14, 96}},
    {2, "Label2", {16, 125, 257, 27}, "Область применения", "Image2", {14, 129}},
    {3, "Label3", {16, 160, 348, 27}, "Технические характеристики", "Image3", {14, 163}},
    {4, "Label4", {16, 514, 250, 27}, "Завершение работы ", "Image4", {14, 520}},
    {5, "Label5", {16, 195, 348, 27}, "Методические указания         ", "Image5", {14, 200}},
};

const QColor kMaroon(0x80, 0x00, 0x00);
const QColor kGrey(0x80, 0x80, 0x80);

void PrintTo(const MenuItemLook& look, std::ostream* out) {
  *out << look.label;
}

void ExpectMenuType(const QLabel* label, const QColor& colour) {
  EXPECT_EQ(label->font().family(), QStringLiteral("Liberation Sans"));
  EXPECT_EQ(label->font().pixelSize(), 19);
  EXPECT_EQ(label->font().weight(), QFont::Black);
  EXPECT_EQ(label->palette().color(QPalette::WindowText), colour);
  EXPECT_EQ(label->alignment(), Qt::AlignRight | Qt::AlignTop);
  EXPECT_FALSE(label->autoFillBackground());
}

}  // namespace

class MenuTest : public WindowTest {
 protected:
  // The toolkit drops a move to where the pointer already is, and the last test may have left
  // it over the item this test starts with: every test starts from the window's bare left edge.
  void SetUp() override {
    WindowTest::SetUp();
    const QPoint bareEdge(1, 300);
    ASSERT_EQ(Form().childAt(bareEdge), nullptr);
    MoveTo(bareEdge);
  }

  // The pointer moves to a point of the window; the window finds the control under it.
  void MoveTo(QPoint point) { QTest::mouseMove(Form().windowHandle(), point); }
  void MoveOnto(const char* name) { MoveTo(Find(QString::fromUtf8(name))->geometry().center()); }
  // A point where only the background picture is.
  void MoveOverBackground() {
    const QPoint point(200, 545);
    ASSERT_EQ(Form().childAt(point), Find("Fon_Image"));
    MoveTo(point);
  }

  bool Lit(const MenuItemLook& look) const {
    return SamePicture(Label(look.lamp)->pixmap(), Label("Light_Ind")->pixmap());
  }
  bool Unlit(const MenuItemLook& look) const {
    return SamePicture(Label(look.lamp)->pixmap(), Label("Dark_Ind")->pixmap());
  }
  bool AtRest(const MenuItemLook& look) const { return Label(look.label)->geometry() == look.geometry; }
  void ExpectHighlighted(const MenuItemLook& look) const;
  void ExpectNothingHighlighted() const;
};

void MenuTest::ExpectHighlighted(const MenuItemLook& look) const {
  SCOPED_TRACE(look.label);
  QLabel* label = Label(look.label);
  QLabel* shadow = Label("Shadow_Lab");
  EXPECT_EQ(label->pos(), look.geometry.topLeft() - QPoint(2, 2));
  EXPECT_EQ(label->size(), look.geometry.size());
  EXPECT_TRUE(Lit(look));
  EXPECT_TRUE(shadow->isVisible());
  EXPECT_EQ(shadow->text(), label->text());
  EXPECT_EQ(shadow->pos(), label->pos() + QPoint(4, 4));
  EXPECT_EQ(shadow->width(), label->width());
  for (const MenuItemLook& other : kItems) {
    if (other.item == look.item) continue;
    EXPECT_TRUE(AtRest(other)) << other.label;
    EXPECT_TRUE(Unlit(other)) << other.label;
  }
}

void MenuTest::ExpectNothingHighlighted() const {
  EXPECT_FALSE(Label("Shadow_Lab")->isVisible());
  for (const MenuItemLook& look : kItems) {
    EXPECT_TRUE(AtRest(look)) << look.label;
    EXPECT_TRUE(Unlit(look)) << look.label;
  }
}

class MenuItemTest : public MenuTest, public ::testing::WithParamInterface<MenuItemLook> {};

TEST_P(MenuItemTest, ItemHasItsPlaceCaptionTypeAndUnlitLamp) {
  const MenuItemLook& look = GetParam();
  QLabel* label = Label(look.label);
  QLabel* lamp = Label(look.lamp);
  ASSERT_NE(label, nullptr);
  ASSERT_NE(lamp, nullptr);
  EXPECT_TRUE(label->isVisible());
  EXPECT_EQ(label->geometry(), look.geometry);
  EXPECT_EQ(label->text(), QString::fromUtf8(look.caption));
  ExpectMenuType(label, kMaroon);
  EXPECT_TRUE(lamp->isVisible());
  EXPECT_EQ(lamp->geometry(), QRect(look.lampPlace, QSize(17, 17)));
  EXPECT_TRUE(Unlit(look));
}

TEST_P(MenuItemTest, PointerOverTheItemLiftsItOverItsShadowAndLightsTheLamp) {
  MoveOnto(GetParam().label);
  ExpectHighlighted(GetParam());
  MoveOnto(GetParam().label);  // moving on over the lifted label changes nothing
  ExpectHighlighted(GetParam());
}

TEST_P(MenuItemTest, HighlightEndsOverTheBackgroundAndCanStartAgain) {
  MoveOnto(GetParam().label);
  MoveOverBackground();
  ExpectNothingHighlighted();
  MoveOnto(GetParam().label);
  ExpectHighlighted(GetParam());
}

TEST_P(MenuItemTest, MovingStraightOntoAnotherItemKeepsTheFirstHighlighted) {
  MoveOnto(GetParam().label);
  for (const MenuItemLook& other : kItems) {
    if (other.item == GetParam().item) continue;
    MoveOnto(other.label);
    ExpectHighlighted(GetParam());
  }
}

INSTANTIATE_TEST_SUITE_P(EveryItem, MenuItemTest, ::testing::ValuesIn(kItems),
                         [](const ::testing::TestParamInfo<MenuItemLook>& info) {
                           return std::string(info.param.label);
                         });

TEST_F(MenuTest, ShadowIsGreyMenuTypeAndHiddenAtStart) {
  QLabel* shadow = Label("Shadow_Lab");
  EXPECT_FALSE(shadow->isVisible());
  ExpectMenuType(shadow, kGrey);
}

TEST_F(MenuTest, OnlyTheBackgroundEndsAHighlight) {
  const MenuItemLook& exitItem = kItems[3];
  MoveOnto(exitItem.label);
  // Straight up from the lifted exit item onto the mode-1 picture, then over other controls.
  MoveTo(QPoint(Find("Label4")->geometry().center().x(), Find("Regim1")->geometry().bottom() - 1));
  ExpectHighlighted(exitItem);
  for (const char* control : {"Regim1", "Regim5", "Panel22", "Panel2", "Panel26", "Head_Lab"}) {
    SCOPED_TRACE(control);
    MoveOnto(control);
    ExpectHighlighted(exitItem);
  }
  const QPoint shadowOnly = Find("Shadow_Lab")->geometry().topRight() + QPoint(-1, 4);
  ASSERT_EQ(Form().childAt(shadowOnly), Find("Shadow_Lab"));
  MoveTo(shadowOnly);
  ExpectHighlighted(exitItem);
  MoveOverBackground();
  ExpectNothingHighlighted();
}

TEST_F(MenuTest, BackgroundMovesWithNothingHighlightedChangeNothing) {
  MoveOverBackground();
  MoveTo(QPoint(380, 300));
  ExpectNothingHighlighted();
}

TEST_F(MenuTest, HighlightStaysOverAnInformationPage) {
  const MenuItemLook& firstItem = kItems[0];
  Click(firstItem.label);
  MoveOnto(firstItem.label);
  MoveOnto("Memo1");
  ExpectHighlighted(firstItem);
}

// The exit item ends the process at once with exit code 0, without closing the window; the
// child process of the death test builds the window and clicks the item.
struct ExitCase {
  const char* name;
  bool endTitle;
  const char* before;  // a control clicked first, or nullptr
};

const ExitCase kExitCases[] = {
    {"DuringTheTitle", false, nullptr},
    {"FromTheMenu", true, nullptr},
    {"FromAModeScreen", true, "Regim1"},
    {"FromAnInformationPage", true, "Label3"},
};

void PrintTo(const ExitCase& exitCase, std::ostream* out) {
  *out << exitCase.name;
}

// Tells on standard error when the window gets a close event.
class CloseReporter : public QObject {
 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Close) std::fputs("close event\n", stderr);
    return QObject::eventFilter(watched, event);
  }
};

class ExitItemTest : public MenuTest, public ::testing::WithParamInterface<ExitCase> {
 protected:
  bool KeepsTitleScreen() const override { return true; }

  void ClickTheExitItem() {
    if (GetParam().endTitle) FireTitleTimer();
    if (GetParam().before != nullptr) Click(GetParam().before);
    CloseReporter closeReporter;
    Form().installEventFilter(&closeReporter);
    Click("Label4");
  }
};

TEST_P(ExitItemTest, ExitItemEndsTheProgramWithZeroAndNoCloseEvent) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");  // the child starts afresh: no fork of Qt threads
  EXPECT_EXIT(ClickTheExitItem(), ::testing::ExitedWithCode(0),
              ::testing::Not(::testing::HasSubstr("close event")));
}

INSTANTIATE_TEST_SUITE_P(Everywhere, ExitItemTest, ::testing::ValuesIn(kExitCases),
                         [](const ::testing::TestParamInfo<ExitCase>& info) {
                           return std::string(info.param.name);
                         });
