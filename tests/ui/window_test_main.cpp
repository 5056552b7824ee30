// Window tests run without a display: the offscreen platform must be chosen before the
// application object exists (test discovery runs this binary too).

#include <gtest/gtest.h>

#include <QtGlobal>

#include "app/lavior_application.h"

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QCoreApplication::setAttribute(Qt::AA_Use96Dpi);
  LaviorApplication app(argc, argv);
  app.SetShowHint(true);
  app.SetUpLavior();
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
