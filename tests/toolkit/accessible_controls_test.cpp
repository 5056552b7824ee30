// What screen readers are told of clickable labels: role, state, name and actions, read through
// Qt's accessibility interface as the platform bridge reads them.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QPixmap>
#include <QSignalSpy>

#include "toolkit/accessible_controls.h"
#include "toolkit/clickable_label.h"

namespace {

QAccessibleInterface* Interface(QWidget* widget) {
  return QAccessible::queryAccessibleInterface(widget);
}

}  // namespace

TEST(AccessibleControls, AMenuItemIsAPushButtonNamedByItsTextThatPressClicks) {
  QWidget window;
  auto* item = new ClickableLabel(QStringLiteral("О программе"), &window);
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
  QSignalSpy clicked(item, &ClickableLabel::clicked);
  actions->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_EQ(clicked.count(), 1);

  item->setEnabled(false);
  actions->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_EQ(clicked.count(), 1) << "a disabled control is not pressed";
}

TEST(AccessibleControls, AModePictureIsNamedByItsHeadingNotByItsObjectName) {
  QWidget window;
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
  PresentAsButton(picture, heading);
  EXPECT_EQ(Interface(picture), iface);
  EXPECT_EQ(iface->role(), QAccessible::Button);
  EXPECT_EQ(iface->text(QAccessible::Name), heading);
  EXPECT_EQ(iface->text(QAccessible::Description), QStringLiteral("Щелкните для выбора режима"));
}

TEST(AccessibleControls, AnOptionToggleIsACheckableCheckBoxWhoseStateTheWindowSets) {
  QWidget window;
  auto* toggle = new ClickableLabel(QStringLiteral("Объект\nтруба"), &window);
  toggle->setObjectName(QStringLiteral("Con_Lab"));
  toggle->SetKeyboardActivation(true);
  PresentAsToggle(toggle, true);

  QAccessibleInterface* iface = Interface(toggle);
  ASSERT_NE(iface, nullptr);
  EXPECT_EQ(iface->role(), QAccessible::CheckBox);
  EXPECT_EQ(iface->text(QAccessible::Name), QStringLiteral("Объект труба")) << "one line, as read";
  EXPECT_TRUE(iface->state().checkable);
  EXPECT_TRUE(iface->state().checked);
  EXPECT_TRUE(iface->state().focusable);

  // The state-change event reaches only a running bridge; the bus test sees it.
  SetToggleChecked(toggle, false);
  EXPECT_FALSE(iface->state().checked);
  EXPECT_FALSE(IsToggleChecked(toggle));

  toggle->setText(QStringLiteral("Объект\nплоскость"));
  EXPECT_EQ(iface->text(QAccessible::Name), QStringLiteral("Объект плоскость"));

  QAccessibleActionInterface* actions = iface->actionInterface();
  ASSERT_NE(actions, nullptr);
  const QStringList names = actions->actionNames();
  EXPECT_TRUE(names.contains(QAccessibleActionInterface::pressAction()));
  EXPECT_TRUE(names.contains(QAccessibleActionInterface::toggleAction()));
  QSignalSpy clicked(toggle, &ClickableLabel::clicked);
  actions->doAction(QAccessibleActionInterface::toggleAction());
  actions->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_EQ(clicked.count(), 2);
}

TEST(AccessibleControls, ALabelPresentedAsNothingStaysTextWithoutActions) {
  QWidget window;
  auto* label = new ClickableLabel(QStringLiteral("Просто текст"), &window);
  QAccessibleInterface* iface = Interface(label);
  ASSERT_NE(iface, nullptr);
  EXPECT_EQ(iface->role(), QAccessible::StaticText);
  EXPECT_EQ(iface->text(QAccessible::Name), QStringLiteral("Просто текст"));
  EXPECT_FALSE(iface->state().focusable);
  ASSERT_NE(iface->actionInterface(), nullptr);
  EXPECT_FALSE(iface->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
}
