// Enter in an edit box reaches the window as returnPressed, once per key, with the key release
// still reported after it.

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QtTest/QTest>

#include "shown_window.h"
#include "toolkit/edit_box.h"

TEST(EditBoxKeys, ReturnAndEnterEachEmitReturnPressedOnce) {
  QWidget window;
  auto* edit = new EditBox(QStringLiteral("120"), &window);
  ASSERT_TRUE(ShowActive(&window));
  edit->setFocus();
  QSignalSpy entered(edit, &EditBox::returnPressed);
  QSignalSpy released(edit, &EditBox::keyReleased);

  QTest::keyClick(edit, Qt::Key_Return);
  EXPECT_EQ(entered.count(), 1);
  QTest::keyClick(edit, Qt::Key_Enter, Qt::KeypadModifier);
  EXPECT_EQ(entered.count(), 2);
  EXPECT_EQ(released.count(), 2);
  EXPECT_EQ(edit->text(), QStringLiteral("120")) << "Enter leaves the text as it is";
}
