// What screen readers are told of clickable labels: role, state, name and actions, read through
// Qt's accessibility interface as the platform bridge reads them.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QLabel>
#include <QPixmap>
#include <QSignalSpy>

#include "toolkit/accessible_controls.h"
#include "toolkit/clickable_label.h"

namespace {

// Qt creates the interface on the first query and hands back the same cached object for as long as
// the widget lives, so callers must not delete it. The picture test below relies on that identity.
QAccessibleInterface* Interface(QWidget* widget) {
  return QAccessible::queryAccessibleInterface(widget);
}

}  // namespace

// Follows one item from its presentation as a button to the click: the role and name are read
// first, then the press action is run and the widget's own clicked signal is counted.
TEST(AccessibleControls, AMenuItemIsAPushButtonNamedByItsTextThatPressClicks) {
  QWidget window;
  auto* item = new ClickableLabel(QStringLiteral("О программе"), &window);
  // The object name differs from the visible text, so a name taken from it would fail the name
  // check below.
  item->setObjectName(QStringLiteral("Label1"));
  PresentAsButton(item);

  QAccessibleInterface* iface = Interface(item);
  ASSERT_NE(iface, nullptr);
  EXPECT_EQ(iface->role(), QAccessible::Button);
  EXPECT_EQ(iface->text(QAccessible::Name), QStringLiteral("О программе"));
  EXPECT_FALSE(iface->state().checkable);

  QAccessibleActionInterface* actions = iface->actionInterface();
  ASSERT_NE(actions, nullptr);
  EXPECT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
  // The spy keeps counting for the rest of the test, so the second check expects the total to stay
  // at 1 rather than drop to 0.
  QSignalSpy clicked(item, &ClickableLabel::clicked);
  actions->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_EQ(clicked.count(), 1);

  // A screen reader can request an action without going through mouse or key events, so the
  // disabled state has to hold on this path as well.
  item->setEnabled(false);
  actions->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_EQ(clicked.count(), 1) << "a disabled control is not pressed";
}

TEST(AccessibleControls, AModePictureIsNamedByItsHeadingNotByItsObjectName) {
  QWidget window;
  // This label has no text, so its accessible name has to be supplied by the caller, here as the
  // heading passed to PresentAsButton.
  auto* picture = new ClickableLabel(&window);
  picture->setObjectName(QStringLiteral("Regim1_Im"));
  QPixmap pixmap(40, 30);
  pixmap.fill(Qt::darkGreen);
  picture->setPixmap(pixmap);
  picture->setToolTip(QStringLiteral("Щелкните для выбора режима"));

  QAccessibleInterface* iface = Interface(picture);  // asked before the window says what it is
  ASSERT_NE(iface, nullptr);
  EXPECT_EQ(iface->role(), QAccessible::Graphic);

  const QString heading = QStringLiteral("Расчет толщины тепловой изоляции по нормированной плотности");
  // The interface was already handed out while the label was a plain graphic. The new role and
  // name must show through that same object, since a client may still hold it; the pointer
  // comparison below checks that it was not replaced.
  PresentAsButton(picture, heading);
  EXPECT_EQ(Interface(picture), iface);
  EXPECT_EQ(iface->role(), QAccessible::Button);
  EXPECT_EQ(iface->text(QAccessible::Name), heading);
  // With the heading as the name, the tooltip is left to serve as the description.
  EXPECT_EQ(iface->text(QAccessible::Description), QStringLiteral("Щелкните для выбора режима"));
}

// Named by its question and described by its answer, a toggle is never heard contradicting
// itself ("Расположение на открытом воздухе — не отмечен").
TEST(AccessibleControls, AnOptionToggleIsAButtonNamedByItsQuestionAndDescribedByItsAnswer) {
  QWidget window;
  // The visible text holds the question on its first line and the answer on its second. The
  // accessible name and description carry them separately.
  auto* toggle = new ClickableLabel(QStringLiteral("Расположение\nна открытом воздухе"), &window);
  toggle->setObjectName(QStringLiteral("Stat_Lab"));
  // Keyboard activation is what makes the focusable state below true; the plain label in the last
  // test, which never turns it on, is expected not to be focusable.
  toggle->SetKeyboardActivation(true);
  PresentAsQuestion(toggle, QStringLiteral("Расположение"));
  SetAnswer(toggle, QStringLiteral("на открытом воздухе"));

  QAccessibleInterface* iface = Interface(toggle);
  ASSERT_NE(iface, nullptr);
  EXPECT_EQ(iface->role(), QAccessible::Button);
  EXPECT_EQ(iface->text(QAccessible::Name), QStringLiteral("Расположение"));
  EXPECT_EQ(iface->text(QAccessible::Description), QStringLiteral("на открытом воздухе"));
  EXPECT_FALSE(iface->state().checkable) << "no checked state to contradict the answer";
  EXPECT_TRUE(iface->state().focusable);
  EXPECT_FALSE(iface->state().disabled);

  // The change events reach only a running bridge; the bus test sees them.
  toggle->setText(QStringLiteral("Расположение\nв помещении"));
  // The visible text and the accessible answer are set by separate calls, so code that changes one
  // has to change the other too. The question is given once and must survive both.
  SetAnswer(toggle, QStringLiteral("в помещении"));
  EXPECT_EQ(iface->text(QAccessible::Name), QStringLiteral("Расположение")) << "the name stays the question";
  EXPECT_EQ(iface->text(QAccessible::Description), QStringLiteral("в помещении"));
  EXPECT_EQ(AnswerOf(toggle), QStringLiteral("в помещении"));

  QAccessibleActionInterface* actions = iface->actionInterface();
  ASSERT_NE(actions, nullptr);
  EXPECT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
  QSignalSpy clicked(toggle, &ClickableLabel::clicked);
  actions->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_EQ(clicked.count(), 1);

  // A fixed answer is reported as read-only and disabled at once, although the test never disables
  // the widget itself. Passing false afterwards must lift the read-only state.
  SetAnswer(toggle, QStringLiteral("в помещении"), true);  // an answer the mode fixes
  EXPECT_TRUE(iface->state().readOnly);
  EXPECT_TRUE(iface->state().disabled);
  SetAnswer(toggle, QStringLiteral("в помещении"), false);
  EXPECT_FALSE(iface->state().readOnly);
}

// Checks two separate presentations: a button that gains a pressed state, and a plain QLabel
// turned into a heading.
TEST(AccessibleControls, APressedButtonIsToldAsCheckedAndAHeadingAsAHeading) {
  QWidget window;
  auto* picture = new ClickableLabel(QStringLiteral("Режим 1"), &window);
  PresentAsButton(picture);
  QAccessibleInterface* iface = Interface(picture);
  ASSERT_NE(iface, nullptr);
  EXPECT_FALSE(iface->state().checked);
  // Setting the pressed state makes the button checkable as well as checked. The role must stay
  // Button, so the control is not announced as another kind of widget.
  SetButtonPressed(picture, true);
  EXPECT_TRUE(iface->state().checkable);
  EXPECT_TRUE(iface->state().checked);
  EXPECT_EQ(iface->role(), QAccessible::Button);
  SetButtonPressed(picture, false);
  EXPECT_FALSE(iface->state().checked);

  auto* heading = new QLabel(&window);
  PresentAsHeading(heading);  // before the label has text: setting it asks for the interface
  heading->setText(QStringLiteral("Расчет толщины изоляции\nпо нормам"));
  QAccessibleInterface* headingIface = Interface(heading);
  ASSERT_NE(headingIface, nullptr);
  EXPECT_EQ(headingIface->role(), QAccessible::Heading);
  // The line break in the visible heading becomes a space in the name, so it is read as one
  // phrase.
  EXPECT_EQ(headingIface->text(QAccessible::Name), QStringLiteral("Расчет толщины изоляции по нормам"));
}

TEST(AccessibleControls, ALabelPresentedAsNothingStaysTextWithoutActions) {
  QWidget window;
  auto* label = new ClickableLabel(QStringLiteral("Просто текст"), &window);
  QAccessibleInterface* iface = Interface(label);
  ASSERT_NE(iface, nullptr);
  EXPECT_EQ(iface->role(), QAccessible::StaticText);
  EXPECT_EQ(iface->text(QAccessible::Name), QStringLiteral("Просто текст"));
  EXPECT_FALSE(iface->state().focusable);
  // The action interface exists even for a plain label, so its presence alone does not mean the
  // label can be pressed. What tells the two apart is whether the press action is listed.
  ASSERT_NE(iface->actionInterface(), nullptr);
  EXPECT_FALSE(iface->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
}
