// The pipe list opens from the main window: the small button in the strip under the result line,
// beside the record button and the free middle place, and Ctrl+L from anywhere in the window.

#include <QApplication>
#include <QtTest/QTest>

#include "pipelist/open_lists.h"
#include "pipelist/pipe_list_window.h"
#include "window_fixture.h"

namespace {

class ListButtonTest : public WindowTest {
 protected:
  void TearDown() override {
    for (PipeListWindow* window : OpenListWindows()) window->close();
    QApplication::processEvents();
    WindowTest::TearDown();
  }
};

TEST_F(ListButtonTest, SitsRightmostInTheStripWithoutOverlap) {
  for (int mode = 1; mode <= 5; ++mode) {
    SCOPED_TRACE(mode);
    ClickMode(mode);
    QWidget* button = Find(QStringLiteral("ListButton"));
    ASSERT_TRUE(button->isVisible());
    EXPECT_EQ(button->geometry(), QRect(693, 541, 90, 18));
    for (QWidget* control : Form().findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      if (control == button || !control->isVisible() || control->objectName() == QStringLiteral("Fon_Image")) continue;
      EXPECT_FALSE(control->geometry().intersects(button->geometry()))
          << control->objectName().toStdString() << " overlaps the list button";
    }
  }
  // Its text reads whole at 1×.
  QWidget* button = Find(QStringLiteral("ListButton"));
  EXPECT_LE(button->fontMetrics().horizontalAdvance(QStringLiteral("Ведомость")) + 8, button->width());
}

TEST_F(ListButtonTest, ButtonAndCtrlLOpenANewList) {
  ClickMode(1);
  Click("ListButton");
  ASSERT_EQ(OpenListWindows().size(), 1);
  EXPECT_EQ(OpenListWindows().front()->windowTitle(), QStringLiteral("Новая ведомость[*] — Ведомость"));
  QTest::keyClick(&Form(), Qt::Key_L, Qt::ControlModifier);
  EXPECT_EQ(OpenListWindows().size(), 2);
}

}  // namespace
