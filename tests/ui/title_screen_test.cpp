// The window as created and during its title screen: what is shown, the title text and timer
// started by the first activation, activations that follow, and the end of the title.

#include <algorithm>

#include <QEvent>
#include <QTimer>
#include <QtTest/QTest>

#include "same_picture.h"
#include "window_fixture.h"

namespace {

const QString kTitle = QStringLiteral(
    "ПРОГРАММА РАСЧЕТОВ\n\nТЕПЛОВОЙ ИЗОЛЯЦИИ\n\nС ПРИМЕНЕНИЕМ\n\nМИНЕРАЛОВАТНЫХ\n\nМАТОВ <<ЛАВИОР>>");

// The controls of the window itself that are on screen, by name, in alphabetical order.
QStringList ShownControls(const QWidget& window) {
  QStringList names;
  for (QWidget* control : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (control->isVisible() && !control->objectName().isEmpty()) names << control->objectName();
  }
  // Sorted so that the comparison does not depend on the order in which the controls were created
  // or stacked.
  std::sort(names.begin(), names.end());
  return names;
}

QStringList Sorted(QStringList names) {
  std::sort(names.begin(), names.end());
  return names;
}

// Delivers the activation straight to the window and returns once it is handled, without waiting
// for the window system.
void Activate(QWidget& window) {
  QEvent activation(QEvent::WindowActivate);
  QCoreApplication::sendEvent(&window, &activation);
}

// Head_Lab counts as shown in both lists, although its text is still empty during the title.
const QStringList kShownDuringTitle =
    Sorted({"Fon_Image", "Panel22", "Panel2", "Titul_Im", "Titul_Lab", "Label4", "Image4", "Head_Lab"});
const QStringList kShownAfterTitle =
    Sorted({"Fon_Image", "Panel22", "Panel2", "Panel26", "Label1", "Label2",  "Label3",
            "Label4",    "Label5",  "Image1", "Image2",  "Image3", "Image4",  "Image5",
            "Regim1",    "Regim2",  "Regim3", "Regim4",  "Regim5", "Head_Lab"});

}  // namespace

// The window as it stands on screen before its title timer has fired.
class TitleScreenTest : public WindowTest {
 protected:
  // Keeps the title up when a test starts; tests that need its end call FireTitleTimer()
  // themselves.
  bool KeepsTitleScreen() const override { return true; }
  QTimer* Timer() { return Form().findChild<QTimer*>(QStringLiteral("Timer1")); }
};

// Builds the form without the fixture and never shows it, so no activation has reached it: the
// text is empty and the 8000 ms single-shot timer is idle.
TEST(TitleBeforeActivation, CreatedWindowHasNoTitleTextAndAStoppedTimer) {
  TForm1 form;
  auto* timer = form.findChild<QTimer*>(QStringLiteral("Timer1"));
  ASSERT_NE(timer, nullptr);
  EXPECT_FALSE(timer->isActive());
  EXPECT_EQ(timer->interval(), 8000);
  EXPECT_TRUE(timer->isSingleShot());
  auto* title = form.findChild<QLabel*>(QStringLiteral("Titul_Lab"));
  ASSERT_NE(title, nullptr);
  EXPECT_TRUE(title->text().isEmpty());
}

TEST_F(TitleScreenTest, OnlyTheDecorationTheTitleAndTheExitItemAreShown) {
  EXPECT_EQ(ShownControls(Form()), kShownDuringTitle);
  // Covers the pictures of all five menu items, although only Image4 is on screen during the
  // title; the others must already be dark when they appear.
  for (int item = 1; item <= 5; ++item) {
    SCOPED_TRACE(item);
    EXPECT_TRUE(SamePicture(Find<QLabel>(QStringLiteral("Image%1").arg(item))->pixmap(),
                            Label("Dark_Ind")->pixmap()));
  }
}

TEST_F(TitleScreenTest, FirstShowSetsTheTitleTextAndStartsTheTimer) {
  EXPECT_EQ(Label("Titul_Lab")->text(), kTitle);
  ASSERT_NE(Timer(), nullptr);
  EXPECT_TRUE(Timer()->isActive());
  // Of the full 8000 ms, up to a second may have passed while the window was being shown.
  EXPECT_GT(Timer()->remainingTime(), 7000);
}

TEST_F(TitleScreenTest, TitleLabelLiesCentredInWhiteBoldTypeOverThePhotograph) {
  QLabel* title = Label("Titul_Lab");
  QLabel* photograph = Label("Titul_Im");
  EXPECT_EQ(photograph->geometry(), QRect(235, 75, 338, 431));
  // The label spans 145 to 450 from top to bottom, inside the photograph's 75 to 506, with the
  // same left edge and width. The point (400, 300) tested below lies in both, so childAt() tells
  // which is on top; with no background fill the photograph shows through behind the text.
  EXPECT_EQ(title->geometry(), QRect(235, 145, 338, 305));
  EXPECT_EQ(title->alignment(), Qt::AlignCenter);
  EXPECT_EQ(title->font().family(), QStringLiteral("Liberation Sans"));
  EXPECT_EQ(title->font().pixelSize(), 27);
  EXPECT_TRUE(title->font().bold());
  EXPECT_EQ(title->palette().color(QPalette::WindowText), QColor(Qt::white));
  EXPECT_FALSE(title->autoFillBackground());
  EXPECT_EQ(Form().childAt(QPoint(400, 300)), title);  // the label is over the photograph
  EXPECT_EQ(photograph->pixmap().size(), QSize(338, 431));
}

TEST_F(TitleScreenTest, ActivatingAgainDoesNotRestartTheTitle) {
  // Once the timer has run a little, a restarted one would show its full interval again.
  QTRY_VERIFY_WITH_TIMEOUT(Timer()->remainingTime() < Timer()->interval(), 5000);
  // A restarted timer gets a new id and its full interval back.
  const int timerId = Timer()->timerId();
  const int remaining = Timer()->remainingTime();
  // Activates in two ways, by a direct event and by a request to the window system, and then
  // processes what is pending, before the timer is compared.
  Activate(Form());
  Form().activateWindow();
  QCoreApplication::processEvents();
  EXPECT_TRUE(Timer()->isActive());
  EXPECT_EQ(Timer()->timerId(), timerId);
  EXPECT_LE(Timer()->remainingTime(), remaining);
  EXPECT_EQ(ShownControls(Form()), kShownDuringTitle);
}

TEST_F(TitleScreenTest, ClickingTheTitleDoesNothing) {
  Click("Titul_Im");
  // Sent to the window rather than to the label, so that the position decides which control
  // receives the click.
  QTest::mouseClick(Form().windowHandle(), Qt::LeftButton, Qt::NoModifier, QPoint(400, 300));  // Titul_Lab
  EXPECT_EQ(ShownControls(Form()), kShownDuringTitle);
  EXPECT_TRUE(Timer()->isActive());
  EXPECT_TRUE(Label("Head_Lab")->text().isEmpty());
}

TEST_F(TitleScreenTest, TimerEndsTheTitleAndShowsTheMenuBrandStripAndModePictures) {
  FireTitleTimer();
  EXPECT_FALSE(Timer()->isActive());
  EXPECT_EQ(ShownControls(Form()), kShownAfterTitle);
  // Ending the title selects no mode: 0 stands until a mode picture is clicked.
  EXPECT_EQ(Engine().CurMode, 0);
}

// Tries a bare activation and then a full hide and show. The wait lets the window get back on
// screen before the timer and controls are checked.
TEST_F(TitleScreenTest, TitleNeverReturnsAfterItEnded) {
  FireTitleTimer();
  Activate(Form());
  Form().hide();
  Form().show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&Form()));
  EXPECT_FALSE(Timer()->isActive());
  EXPECT_EQ(ShownControls(Form()), kShownAfterTitle);
}

TEST_F(TitleScreenTest, ExitItemLightsUpDuringTheTitle) {
  QLabel* exitItem = Label("Label4");
  // Label4 is a direct child of the window, so its geometry is already in the coordinates that the
  // window handle expects.
  QTest::mouseMove(Form().windowHandle(), exitItem->geometry().center());
  EXPECT_EQ(exitItem->pos(), QPoint(14, 512));
  EXPECT_TRUE(SamePicture(Label("Image4")->pixmap(), Label("Light_Ind")->pixmap()));
  EXPECT_TRUE(Label("Shadow_Lab")->isVisible());
}
