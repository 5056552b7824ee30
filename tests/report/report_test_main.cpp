#include <gtest/gtest.h>

#include <QApplication>

int main(int argc, char** argv) {
  // Headless: no display is needed to lay out, print or show the dialogs.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  ::testing::InitGoogleTest(&argc, argv);
  QApplication application(argc, argv);
  return RUN_ALL_TESTS();
}
