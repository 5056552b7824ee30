#include <QGuiApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
  // The tests need Qt's image plugins and fonts, but no screen.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication application(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
