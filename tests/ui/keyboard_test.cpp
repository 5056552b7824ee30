// The window without a mouse: every step by keys only (Tab, Space, Enter, the arrows, Alt+digit,
// F1, Esc, Ctrl+C), from choosing a mode to printing and the help, checked on the real widgets.

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QSet>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QtTest/QTest>

#include "print_dialog_answers.h"
#include "report/report_form.h"
#include "toolkit/accessible_controls.h"
#include "toolkit/announcement.h"
#include "toolkit/clickable_label.h"
#include "toolkit/focus_ring.h"
#include "toolkit/help_viewer.h"
#include "ui/menu_table.h"
#include "fields/pick_list_items.h"
#include "ui/toggle_table.h"
#include "window_fixture.h"

namespace {

QWidget* Focused() {
  return QApplication::focusWidget();
}

QString FocusedName() {
  return Focused() != nullptr ? Focused()->objectName() : QString();
}

// The help viewer in front, as the user sees it after F1 (the offscreen platform may hand the
// activation back to the main window meanwhile).
bool BringToFront(HelpViewer* viewer) {
  viewer->activateWindow();
  return QTest::qWaitFor([viewer] { return QApplication::activeWindow() == viewer; });
}

HelpViewer* ShownHelp() {
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (auto* viewer = qobject_cast<HelpViewer*>(window); viewer != nullptr && viewer->isVisible())
      return viewer;
  }
  return nullptr;
}

// How a keyboard user opens a pick list from its field.
enum class OpenKey { Space, Enter, AltDown };

struct KeyStep {
  enum Kind { Type, Toggle, Pick } kind;
  int slot = 0;
  const char* text = nullptr;  // typed text, toggle name or picked item
  OpenKey open = OpenKey::Space;
};

KeyStep Type(int slot, const char* text) {
  return {KeyStep::Type, slot, text};
}
KeyStep Flip(const char* toggle) {
  return {KeyStep::Toggle, 0, toggle};
}
KeyStep Pick(int slot, const char* item, OpenKey open) {
  return {KeyStep::Pick, slot, item, open};
}

struct WalkCase {
  const char* name;
  int mode;
  std::vector<KeyStep> steps;
  int enterIn;                     // the field whose Enter calculates
  std::vector<const char*> boxes;  // message boxes of one calculation
  const char* result;              // millimetres on the result line
};

// The values and results are the worked cases of the mouse-driven calculation test, which come
// from the help document's worked examples (mode 1: 108 mm, 350 °C, 20 °C outdoors, not more
// than 5000 h a year gives 93,7 mm) and from the program's own regression values.
const WalkCase kWalks[] = {
    {"Mode1PipeExample", 1, {Flip("Con_Lab"), Pick(3, "108", OpenKey::Space)}, 1, {}, "93,7"},
    {"Mode2PipeExample",
     2,
     {Type(4, "5"), Type(32, "60"), Flip("Con_Lab"), Pick(3, "108", OpenKey::AltDown)},
     4,
     {},
     "4,8"},
    {"Mode3PipeExample", 3, {Type(7, "45"), Flip("Con_Lab"), Pick(3, "108", OpenKey::Enter)}, 7, {}, "58,7"},
    {"Mode4Example",
     4,
     {Type(1, "-20"), Pick(3, "108", OpenKey::Space), Type(8, "5"), Type(11, "20"), Type(16, "20")},
     16,
     {},
     "22,6"},
    {"Mode5Defaults", 5, {}, 17, {"Ширина канала недостаточна"}, "22,1"},
};

// The order Tab visits the shown controls of each mode's screen, from the first mode picture
// round to it again; the fields stand top to bottom as each screen stacks them.
struct TabOrderCase {
  int mode;
  std::vector<const char*> fields;
  std::vector<const char*> toggles;
};

const TabOrderCase kTabOrders[] = {
    {1, {"Edit1", "Edit4", "Edit6"}, {"Con_Lab", "Stat_Lab", "Type_Lab", "TimeLab"}},
    {2, {"Edit1", "Edit4", "Edit32"}, {"Con_Lab", "Stat_Lab", "Type_Lab"}},
    {3, {"Edit1", "Edit4", "Edit7"}, {"Con_Lab", "Stat_Lab", "Type_Lab"}},
    {4, {"Edit1", "Edit3", "Edit8", "Edit11", "Edit16"}, {}},
    {5, {"Edit17", "Edit18", "Edit19", "Edit20", "Edit21", "Edit23", "Edit24", "Edit27"}, {"TimeLab"}},
};

}  // namespace

class KeyboardTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    Form().SetReportForm(&form2_);
    Form().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Form()));
  }

  // A key as the user presses it: to the control that has the focus, else to the window.
  void Press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(Focused() != nullptr ? Focused() : &Form(), static_cast<Qt::Key>(key), modifiers);
  }

  void ChooseMode(int mode) {
    Press(Qt::Key_1 + mode - 1, Qt::AltModifier);
    ASSERT_TRUE(Find("Button2")->isVisible()) << "Alt+" << mode << " shows no mode screen";
    ASSERT_EQ(Engine().CurMode, mode);
  }

  // Tab until the control has the focus; fails when a whole round does not reach it.
  void TabTo(const QString& name) {
    for (int press = 0; press < 60; ++press) {
      if (FocusedName() == name) return;
      Press(Qt::Key_Tab);
    }
    FAIL() << "Tab never reaches " << name.toStdString();
  }

  void TypeKeys(int slot, const QString& text) {
    TabTo(QStringLiteral("Edit%1").arg(slot));
    Press(Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(Focused(), text);
    ASSERT_EQ(Edit(slot)->text(), text);
  }

  void OpenList(OpenKey open) {
    switch (open) {
      case OpenKey::Space: Press(Qt::Key_Space); break;
      case OpenKey::Enter: Press(Qt::Key_Return); break;
      case OpenKey::AltDown: Press(Qt::Key_Down, Qt::AltModifier); break;
    }
  }

  // Arrows to the item in the dropped-down list, then Enter.
  void ChooseWithKeys(QComboBox* list, const QString& item) {
    ASSERT_TRUE(list->view()->isVisible()) << list->objectName().toStdString() << " did not drop down";
    const int row = list->findText(item, Qt::MatchExactly | Qt::MatchCaseSensitive);
    ASSERT_GE(row, 0);
    for (int guard = 0; list->view()->currentIndex().row() != row && guard < 40; ++guard) {
      QTest::keyClick(list->view(), list->view()->currentIndex().row() < row ? Qt::Key_Down : Qt::Key_Up);
    }
    QTest::keyClick(list->view(), Qt::Key_Return);
  }

  void PickWithKeys(int slot, const QString& item, OpenKey open) {
    const QString field = QStringLiteral("Edit%1").arg(slot);
    TabTo(field);
    OpenList(open);
    QComboBox* list = List(FindField(slot)->pickList == FieldList::Diameters ? "DiaList" : "TempList");
    ChooseWithKeys(list, item);
    EXPECT_EQ(Edit(slot)->text(), item);
    EXPECT_FALSE(list->isVisible()) << "a choice closes the list";
    EXPECT_EQ(FocusedName(), field) << "the keys come back to the field";
  }

  void FlipWithKey(const char* toggle, int key) {
    TabTo(QString::fromUtf8(toggle));
    Press(key);
  }

  void Run(const KeyStep& step) {
    switch (step.kind) {
      case KeyStep::Type: TypeKeys(step.slot, QString::fromUtf8(step.text)); break;
      case KeyStep::Toggle: FlipWithKey(step.text, Qt::Key_Space); break;
      case KeyStep::Pick: PickWithKeys(step.slot, QString::fromUtf8(step.text), step.open); break;
    }
  }

  void ExpectBoxTexts(const std::vector<const char*>& boxes) {
    std::vector<QString> texts;
    for (const char* box : boxes) texts.push_back(QString::fromUtf8(box));
    ExpectBoxes(texts);
    if (boxes.empty()) return;
    Form().activateWindow();  // the window comes back to the front after a box
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Form()));
  }

  TForm2 form2_;
  QTemporaryDir folder_;
};

class KeyboardWalkTest : public KeyboardTest, public ::testing::WithParamInterface<WalkCase> {};

TEST_P(KeyboardWalkTest, CalculatesWithEnterInAFieldAndOnTheFocusedButton) {
  const WalkCase& walk = GetParam();
  ChooseMode(walk.mode);
  for (const KeyStep& step : walk.steps) {
    ASSERT_NO_FATAL_FAILURE(Run(step));
  }
  TabTo(QStringLiteral("Edit%1").arg(walk.enterIn));
  Press(Qt::Key_Return);
  ExpectBoxTexts(walk.boxes);
  EXPECT_EQ(ResultLine(), ResultLineFor(walk.result));

  for (int key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
    SCOPED_TRACE(key);
    Find<QLabel>(QStringLiteral("Res_Pan"))->setText({});
    TabTo(QStringLiteral("Button2"));
    Press(key);
    ExpectBoxTexts(walk.boxes);
    EXPECT_EQ(ResultLine(), ResultLineFor(walk.result));
  }
}

INSTANTIATE_TEST_SUITE_P(EveryMode, KeyboardWalkTest, ::testing::ValuesIn(kWalks),
                         [](const auto& info) { return std::string(info.param.name); });

class TabOrderTest : public KeyboardTest, public ::testing::WithParamInterface<TabOrderCase> {};

TEST_P(TabOrderTest, PicturesFieldsTogglesButtonsResultLineThenTheMenu) {
  const TabOrderCase& order = GetParam();
  ChooseMode(order.mode);
  Form().setFocus();  // where the window's focus rests before the user moves it
  QStringList expected = {"Regim1", "Regim2", "Regim3", "Regim4", "Regim5"};
  for (const char* name : order.fields) expected << QString::fromUtf8(name);
  for (const char* name : order.toggles) expected << QString::fromUtf8(name);
  expected << "Button2"
           << "RepButton";
  expected << "RecordButton"
           << "SettingsButton"
           << "ListButton";
  expected << "Res_Pan"
           << "Label1"
           << "Label2"
           << "Label3"
           << "Label5"
           << "Label4";

  QStringList visited;
  for (int press = 0; press < 40; ++press) {
    Press(Qt::Key_Tab);
    if (!visited.isEmpty() && FocusedName() == expected.front()) break;
    visited << FocusedName();
  }
  EXPECT_EQ(visited, expected);

  QStringList back;  // Shift+Tab from the first picture walks the same way backwards
  for (qsizetype i = 0; i < expected.size(); ++i) {
    Press(Qt::Key_Backtab, Qt::ShiftModifier);
    back.prepend(FocusedName());
  }
  EXPECT_EQ(back, expected);
}

INSTANTIATE_TEST_SUITE_P(EveryMode, TabOrderTest, ::testing::ValuesIn(kTabOrders),
                         [](const auto& info) { return "Mode" + std::to_string(info.param.mode); });

TEST_F(KeyboardTest, SpaceAndEnterFlipEveryShownToggleAndTheAnswerItIsReadWith) {
  for (const TabOrderCase& screen : kTabOrders) {
    ChooseMode(screen.mode);
    for (const char* name : screen.toggles) {
      SCOPED_TRACE(std::to_string(screen.mode) + " " + name);
      const ToggleRow& row = *std::ranges::find_if(
          ToggleTable, [name](const ToggleRow& r) { return std::string_view(r.labelName) == name; });
      auto* toggle = Find<ClickableLabel>(QString::fromUtf8(name));
      const QString before = toggle->text();
      for (int key : {Qt::Key_Space, Qt::Key_Return}) {
        FlipWithKey(name, key);
        // What is read is the caption's answer, the line after the question.
        EXPECT_EQ(AnswerOf(toggle), toggle->text().section(u'\n', 1).simplified());
        EXPECT_EQ(toggle->accessibleName(), QString::fromUtf8(row.question));
      }
      // Mode 2 is always indoors: there the location toggle stays; the others flip and back.
      EXPECT_EQ(toggle->text(), before);
    }
  }
}

TEST_F(KeyboardTest, PickListsOpenFromTheirFieldsAndEscClosesThemUnchanged) {
  ChooseMode(5);
  PickWithKeys(23, QStringLiteral("219"), OpenKey::Space);
  PickWithKeys(24, QStringLiteral("110"), OpenKey::AltDown);
  PickWithKeys(24, QStringLiteral("65"), OpenKey::Enter);

  TabTo(QStringLiteral("Edit23"));
  Press(Qt::Key_Return);
  QComboBox* list = List("DiaList");
  ASSERT_TRUE(list->view()->isVisible());
  QTest::keyClick(list->view(), Qt::Key_Down);
  QTest::keyClick(list->view(), Qt::Key_Escape);
  EXPECT_FALSE(list->view()->isVisible());
  EXPECT_FALSE(list->isVisible()) << "a list dismissed by key does not lie over its field";
  EXPECT_EQ(Edit(23)->text(), QStringLiteral("219"));
  EXPECT_EQ(FocusedName(), QStringLiteral("Edit23"));
}

// Opening a list and taking what it highlights never changes a value: the list opens on the
// field's own value, whatever was chosen from it before (here 133 for the pipe of mode 4), and
// with nothing highlighted when it does not hold the field's text.
TEST_F(KeyboardTest, AListOpensOnItsFieldsValueSoOpenAndEnterKeepIt) {
  struct OpenCase {
    int mode;
    int slot;
    OpenKey open;
  };
  const OpenCase cases[] = {{4, 3, OpenKey::Space},    {5, 23, OpenKey::Space}, {5, 23, OpenKey::Enter},
                            {5, 24, OpenKey::AltDown}, {5, 24, OpenKey::Space}, {1, 3, OpenKey::Enter}};
  ChooseMode(1);
  FlipWithKey("Con_Lab", Qt::Key_Space);  // mode 1 a pipe, so that its diameter field shows
  ChooseMode(4);
  PickWithKeys(3, QStringLiteral("133"), OpenKey::Space);
  PickWithKeys(3, QStringLiteral("108"), OpenKey::Space);
  for (const OpenCase& open : cases) {
    SCOPED_TRACE("mode " + std::to_string(open.mode) + " Edit" + std::to_string(open.slot));
    ChooseMode(open.mode);
    const QString before = Edit(open.slot)->text();
    TabTo(QStringLiteral("Edit%1").arg(open.slot));
    OpenList(open.open);
    QComboBox* list = List(FindField(open.slot)->pickList == FieldList::Diameters ? "DiaList" : "TempList");
    ASSERT_TRUE(list->view()->isVisible());
    EXPECT_EQ(list->view()->currentIndex().data().toString(), before);
    QTest::keyClick(list->view(), Qt::Key_Return);
    EXPECT_EQ(Edit(open.slot)->text(), before);
    EXPECT_FALSE(list->isVisible());
  }

  ChooseMode(5);
  Edit(24)->setText(QStringLiteral("77"));  // a value the list does not hold
  TabTo(QStringLiteral("Edit24"));
  OpenList(OpenKey::Space);
  ASSERT_TRUE(List("TempList")->view()->isVisible());
  EXPECT_FALSE(List("TempList")->view()->currentIndex().isValid()) << "nothing highlighted";
  QTest::keyClick(List("TempList")->view(), Qt::Key_Return);
  EXPECT_EQ(Edit(24)->text(), QStringLiteral("77"));
  QTest::keyClick(List("TempList")->view(), Qt::Key_Escape);
  EXPECT_FALSE(List("TempList")->isVisible());
}

// After a mode's key the keys go on in the mode's first field, after a page's key in the page;
// the focus never falls back onto the window, where nothing is read.
TEST_F(KeyboardTest, ModeAndPageKeysPutTheFocusWhereTheWorkIs) {
  struct KeyCase {
    int key;
    const char* focused;
  };
  const KeyCase cases[] = {{Qt::Key_1, "Edit1"}, {Qt::Key_5, "Edit17"}, {Qt::Key_6, "Memo1"},
                           {Qt::Key_4, "Edit1"}, {Qt::Key_8, "Memo3"},  {Qt::Key_3, "Edit1"},
                           {Qt::Key_2, "Edit1"}, {Qt::Key_7, "Memo2"}};
  for (const KeyCase& keyCase : cases) {
    SCOPED_TRACE(keyCase.focused);
    Press(keyCase.key, Qt::AltModifier);
    EXPECT_EQ(FocusedName(), QString::fromUtf8(keyCase.focused));
  }
  // From a toggle that the next screen hides, and from the first field of mode 5, which no
  // other mode shows.
  ChooseMode(1);
  TabTo(QStringLiteral("TimeLab"));
  Press(Qt::Key_4, Qt::AltModifier);
  EXPECT_EQ(FocusedName(), QStringLiteral("Edit1"));
  Press(Qt::Key_5, Qt::AltModifier);
  Press(Qt::Key_6, Qt::AltModifier);
  EXPECT_EQ(FocusedName(), QStringLiteral("Memo1"));
}

TEST_F(KeyboardTest, EnterOnTheFocusedPrintButtonPrints) {
  ChooseMode(1);
  Press(Qt::Key_Return);  // on the first picture: the same screen again
  TabTo(QStringLiteral("Edit1"));
  Press(Qt::Key_Return);
  ASSERT_EQ(ResultLine(), ResultLineFor("173,3"));  // the flat surface of the mouse-driven test

  const QString pdf = folder_.filePath(QStringLiteral("report.pdf"));
  ModalAnswerer answerer(QPrintDialog::staticMetaObject, PrintInto(pdf));
  TabTo(QStringLiteral("RepButton"));
  Press(Qt::Key_Return);
  EXPECT_EQ(answerer.answeredCount(), 1);
  ASSERT_TRUE(QFile::exists(pdf));
  EXPECT_GT(QFile(pdf).size(), 1000);
}

TEST_F(KeyboardTest, F1OpensTheHelpAndEscAndCtrlWCloseIt) {
  for (const QKeySequence& close : {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)}) {
    SCOPED_TRACE(close.toString().toStdString());
    Press(Qt::Key_F1);
    HelpViewer* viewer = ShownHelp();
    ASSERT_NE(viewer, nullptr) << "F1 opened no help";
    ASSERT_TRUE(BringToFront(viewer));
    const QKeyCombination key = close[0];
    QTest::keyClick(viewer->Browser(), key.key(), key.keyboardModifiers());
    EXPECT_EQ(ShownHelp(), nullptr);
    Form().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Form()));
  }
}

TEST_F(KeyboardTest, AltSixToEightShowTheInformationPagesWhoseTextCopies) {
  const char* pages[] = {"Memo1", "Memo2", "Memo3"};
  for (int page = 1; page <= 3; ++page) {
    SCOPED_TRACE(page);
    Press(Qt::Key_5 + page, Qt::AltModifier);
    auto* memo = Find<QPlainTextEdit>(QString::fromUtf8(pages[page - 1]));
    ASSERT_TRUE(memo->isVisible());
    EXPECT_EQ(Label("Head_Lab")->text(),
              QString::fromUtf8(MenuTable[static_cast<std::size_t>(page - 1)].caption));
    TabTo(memo->objectName());
    Press(Qt::Key_A, Qt::ControlModifier);
    Press(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), memo->toPlainText());
  }
  ChooseMode(3);  // a mode picture's key brings a mode screen back
  EXPECT_FALSE(Find("Memo3")->isVisible());
}

TEST_F(KeyboardTest, MenuItemsClickOnSpaceAndEnter) {
  ChooseMode(1);
  TabTo(QStringLiteral("Label2"));
  Press(Qt::Key_Space);
  EXPECT_TRUE(Find("Memo2")->isVisible());
  TabTo(QStringLiteral("Label3"));
  Press(Qt::Key_Return);
  EXPECT_TRUE(Find("Memo3")->isVisible());
  TabTo(QStringLiteral("Label5"));
  Press(Qt::Key_Space);
  HelpViewer* viewer = ShownHelp();
  ASSERT_NE(viewer, nullptr);
  ASSERT_TRUE(BringToFront(viewer));
  QTest::keyClick(viewer->Browser(), Qt::Key_Escape);
  EXPECT_EQ(ShownHelp(), nullptr);
}

TEST_F(KeyboardTest, CtrlCCopiesTheResultLineAndItsSelection) {
  ChooseMode(1);
  TabTo(QStringLiteral("Edit1"));
  Press(Qt::Key_Return);
  TabTo(QStringLiteral("Res_Pan"));
  QGuiApplication::clipboard()->clear();
  Press(Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), ResultLineFor("173,3"));

  QLabel* result = Label("Res_Pan");
  ASSERT_TRUE(result->textInteractionFlags().testFlag(Qt::TextSelectableByKeyboard));
  result->setSelection(0, 7);
  Press(Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("Толщина"));
  TabTo(QStringLiteral("Regim1"));
  EXPECT_EQ(result->textInteractionFlags(), Qt::NoTextInteraction)
      << "unfocused, it is drawn as a plain label";
}

// A double-click on a number of the result line takes the whole number with its decimal comma,
// ready to copy; on a word it takes the word.
TEST_F(KeyboardTest, DoubleClickOnTheResultLineSelectsTheWholeNumber) {
  ChooseMode(1);
  TabTo(QStringLiteral("Con_Lab"));
  Press(Qt::Key_Space);
  TabTo(QStringLiteral("Edit1"));
  Press(Qt::Key_Return);
  QLabel* result = Label("Res_Pan");
  ASSERT_EQ(result->text(), ResultLineFor("93,7"));

  // Where each character is drawn: the line is centred in the panel.
  const QFontMetrics metrics(result->font());
  const QString text = result->text();
  const int left =
      result->contentsRect().left() + (result->contentsRect().width() - metrics.horizontalAdvance(text)) / 2;
  const auto middleOf = [&](qsizetype at) {
    return QPoint(
        left + (metrics.horizontalAdvance(text.left(at)) + metrics.horizontalAdvance(text.left(at + 1))) / 2,
        result->height() / 2);
  };
  struct ClickCase {
    const char* on;
    qsizetype at;
    const char* selected;
  };
  const ClickCase cases[] = {{"the units", text.indexOf(u'9'), "93,7"},
                             {"the tenths", text.indexOf(u'7'), "93,7"},
                             {"a word", 2, "Толщина"}};
  for (const ClickCase& click : cases) {
    SCOPED_TRACE(click.on);
    TabTo(QStringLiteral("Regim1"));
    // As the pointer does it: a click, then the second press, which comes as the double-click,
    // and its release.
    QTest::mouseClick(result, Qt::LeftButton, Qt::NoModifier, middleOf(click.at));
    QTest::mouseDClick(result, Qt::LeftButton, Qt::NoModifier, middleOf(click.at));
    QTest::mouseRelease(result, Qt::LeftButton, Qt::NoModifier, middleOf(click.at));
    EXPECT_EQ(result->selectedText(), QString::fromUtf8(click.selected));
  }
}

// Every stop of a mode screen, the menu and an information page, reached with Tab, shows the one
// focus ring, and the ring stands out on both sides (3:1 at least against what lies beyond it
// outside and inside the control).
TEST_F(KeyboardTest, EveryStopShowsAFocusRingThatStandsOutOnBothSides) {
  auto* ring = Form().findChild<FocusRing*>();
  ASSERT_NE(ring, nullptr);
  const auto checkStop = [&](QWidget* stop) {
    SCOPED_TRACE(stop->objectName().toStdString());
    ASSERT_TRUE(ring->isVisible());
    ASSERT_EQ(ring->Target(), stop);
    const QRect edge(stop->mapTo(&Form(), QPoint(0, 0)), stop->size());
    EXPECT_EQ(ring->geometry(), edge.adjusted(-4, -4, 4, 4));
    const QImage focused = Form().grab().toImage();
    ring->hide();
    const QImage unfocused = Form().grab().toImage();
    ring->show();
    const QPoint middle = edge.center();
    const QPoint outward[] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
    const QPoint edgePixel[] = {{edge.left(), middle.y()},
                                {edge.right(), middle.y()},
                                {middle.x(), edge.top()},
                                {middle.x(), edge.bottom()}};
    for (int side = 0; side < 4; ++side) {
      SCOPED_TRACE(side);
      const QPoint innerBand = edgePixel[side] + outward[side];
      const QPoint outerBand = edgePixel[side] + outward[side] * 3;
      const QPoint beyond = edgePixel[side] + outward[side] * 5;
      EXPECT_GE(ContrastRatio(focused.pixelColor(innerBand), unfocused.pixelColor(edgePixel[side])), 3.0);
      EXPECT_GE(ContrastRatio(focused.pixelColor(outerBand), unfocused.pixelColor(beyond)), 3.0);
    }
  };
  for (int mode : {3, 5}) {
    ChooseMode(mode);
    Form().setFocus();
    QSet<QWidget*> seen;
    for (int press = 0; press < 40; ++press) {
      Press(Qt::Key_Tab);
      if (seen.contains(Focused())) break;
      seen.insert(Focused());
      checkStop(Focused());
    }
    EXPECT_GE(seen.size(), 20);
  }
  Press(Qt::Key_7, Qt::AltModifier);
  checkStop(Find(QStringLiteral("Memo2")));
}

// The result of a calculation is said without moving the focus, after the messages of its boxes.
TEST_F(KeyboardTest, EveryNewResultIsAnnouncedWithTheMessagesOfItsBoxes) {
  auto* announcement = Label("Res_Pan")->findChild<Announcement*>();
  ASSERT_NE(announcement, nullptr);
  ChooseMode(5);
  Press(Qt::Key_Return);
  ExpectBoxTexts({"Ширина канала недостаточна"});
  EXPECT_TRUE(announcement->isVisible());
  EXPECT_EQ(announcement->Line(), QStringLiteral("Ширина канала недостаточна. ") + ResultLineFor("22,1"));
  EXPECT_EQ(FocusedName(), QStringLiteral("Edit17")) << "the focus stays where it was";
  ChooseMode(1);
  Press(Qt::Key_Return);
  EXPECT_EQ(announcement->Line(), ResultLineFor("173,3"));
}

// Keys that need the menu or the pictures do nothing while the title screen stands, as the
// mouse can do nothing there either; the exit item is there from the start.
class KeyboardBeforeTitleTest : public KeyboardTest {
 protected:
  bool KeepsTitleScreen() const override { return true; }
};

TEST_F(KeyboardBeforeTitleTest, OnlyTheExitItemIsReachable) {
  Press(Qt::Key_1, Qt::AltModifier);
  EXPECT_EQ(Engine().CurMode, 0);
  EXPECT_FALSE(Find("Button2")->isVisible());
  Press(Qt::Key_6, Qt::AltModifier);
  EXPECT_FALSE(Find("Memo1")->isVisible());
  Press(Qt::Key_F1);
  EXPECT_EQ(ShownHelp(), nullptr);
  Press(Qt::Key_Tab);
  EXPECT_EQ(FocusedName(), QStringLiteral("Label4"));
  Press(Qt::Key_Tab);
  EXPECT_EQ(FocusedName(), QStringLiteral("Label4"));
}
