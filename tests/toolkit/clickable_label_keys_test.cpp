// Clickable labels and the keyboard: Tab reaches them only when the window asks for it, and Space
// and Enter click them. (The focus frame is the window's focus ring.)

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QSignalSpy>
#include <QtTest/QTest>

#include "shown_window.h"
#include "toolkit/clickable_label.h"

namespace {

// A window with an edit box before the label, so that Tab has somewhere to come from.
struct LabelWindow {
  // The window is the parent of both widgets and deletes them. The edit box is created first, and
  // Qt's default tab order follows creation, so Tab goes from it to the label.
  QWidget window;
  QLineEdit* before = new QLineEdit(&window);
  ClickableLabel* label = new ClickableLabel(QStringLiteral("Объект\nтруба"), &window);

  LabelWindow() {
    window.resize(200, 120);
    before->setGeometry(4, 4, 100, 22);
    label->setGeometry(20, 40, 120, 50);
    label->setAlignment(Qt::AlignCenter);
  }
};

// One row for each key that must click, with the modifiers it arrives with; the name labels a
// failure in the trace.
struct ActivationKey {
  const char* name;
  Qt::Key key;
  Qt::KeyboardModifiers modifiers;
};

// Keypad Enter carries KeypadModifier, so the label cannot simply demand that no modifier is set,
// while Ctrl+Space in the next test must still be refused.
const ActivationKey kActivationKeys[] = {
    {"Space", Qt::Key_Space, Qt::NoModifier},
    {"Return", Qt::Key_Return, Qt::NoModifier},
    {"keypad Enter", Qt::Key_Enter, Qt::KeypadModifier},
};

}  // namespace

TEST(ClickableLabelKeys, SpaceReturnAndEnterClickOnceWhenActivationIsOn) {
  for (const ActivationKey& row : kActivationKeys) {
    SCOPED_TRACE(row.name);
    // Each key gets a fresh window, so focus and click counts do not carry over from the row
    // before.
    LabelWindow w;
    w.label->SetKeyboardActivation(true);
    // The window must be active before focus is moved, because hasFocus is false for widgets of an
    // inactive window.
    ASSERT_TRUE(ShowActive(&w.window));
    w.before->setFocus();
    QTest::keyClick(w.before, Qt::Key_Tab);
    ASSERT_TRUE(w.label->hasFocus());

    QSignalSpy clicked(w.label, &ClickableLabel::clicked);
    QTest::keyClick(w.label, row.key, row.modifiers);
    EXPECT_EQ(clicked.count(), 1);
  }
}

TEST(ClickableLabelKeys, OtherKeysAndAHeldKeyDoNotClickAgain) {
  LabelWindow w;
  w.label->SetKeyboardActivation(true);
  ASSERT_TRUE(ShowActive(&w.window));
  w.label->setFocus();
  QSignalSpy clicked(w.label, &ClickableLabel::clicked);
  QTest::keyClick(w.label, Qt::Key_A);
  QTest::keyClick(w.label, Qt::Key_Space, Qt::ControlModifier);
  EXPECT_EQ(clicked.count(), 0);
  QTest::keyPress(w.label, Qt::Key_Space);
  // The last argument marks the event as an auto-repeat, as when the key is held down. It is sent
  // between the real press and release, and the three together must give one click.
  QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), true);
  QCoreApplication::sendEvent(w.label, &repeat);
  QTest::keyRelease(w.label, Qt::Key_Space);
  EXPECT_EQ(clicked.count(), 1);
}

TEST(ClickableLabelKeys, WithoutActivationTabPassesByAndKeysDoNothing) {
  LabelWindow w;
  ASSERT_TRUE(ShowActive(&w.window));
  EXPECT_EQ(w.label->focusPolicy(), Qt::NoFocus);
  w.before->setFocus();
  QTest::keyClick(w.before, Qt::Key_Tab);
  EXPECT_FALSE(w.label->hasFocus());

  QSignalSpy clicked(w.label, &ClickableLabel::clicked);
  // The keys are sent straight to the label even though it has no focus, so this checks its key
  // handling apart from its focus policy.
  QTest::keyClick(w.label, Qt::Key_Space);
  QTest::keyClick(w.label, Qt::Key_Return);
  EXPECT_EQ(clicked.count(), 0);
}

TEST(ClickableLabelKeys, AMouseClickClicksButLeavesNoFocusBehind) {
  LabelWindow w;
  w.label->SetKeyboardActivation(true);
  ASSERT_TRUE(ShowActive(&w.window));
  // Focus starts in the edit box, so the check at the end shows whether the click pulled it over
  // to the label.
  w.before->setFocus();
  QSignalSpy clicked(w.label, &ClickableLabel::clicked);
  QTest::mouseClick(w.label, Qt::LeftButton, Qt::NoModifier, w.label->rect().center());
  EXPECT_EQ(clicked.count(), 1);
  EXPECT_FALSE(w.label->hasFocus());
}

TEST(ClickableLabelKeys, TurningActivationOffDropsTheFocus) {
  LabelWindow w;
  w.label->SetKeyboardActivation(true);
  ASSERT_TRUE(ShowActive(&w.window));
  w.label->setFocus();
  ASSERT_TRUE(w.label->hasFocus());
  // The spy is attached after the label has gained focus, so the one signal it records is the
  // loss, with false as its argument.
  QSignalSpy focus(w.label, &ClickableLabel::focusChanged);
  w.label->SetKeyboardActivation(false);
  EXPECT_FALSE(w.label->hasFocus());
  ASSERT_EQ(focus.count(), 1);
  EXPECT_FALSE(focus.at(0).at(0).toBool());
}
