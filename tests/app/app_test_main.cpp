// The application tests run without a display, on an application object set up as start-up
// sets it up.

#include <gtest/gtest.h>

#include <QtGlobal>

#include "app/lavior_application.h"

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  LaviorApplication app(argc, argv);
  app.SetUpLavior();
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
