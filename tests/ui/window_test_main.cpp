// Window tests run without a display: the offscreen platform must be chosen before the
// application object exists (test discovery runs this binary too). The user's settings go to a
// folder of the run's own, never the real ~/.config.

#include <gtest/gtest.h>

#include <QSettings>
#include <QTemporaryDir>
#include <QtGlobal>

#include "app/lavior_application.h"

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QTemporaryDir configuration;
  qputenv("XDG_CONFIG_HOME", configuration.path().toUtf8());
  QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, configuration.path());
  QCoreApplication::setAttribute(Qt::AA_Use96Dpi);
  LaviorApplication app(argc, argv);
  app.SetShowHint(true);
  app.SetUpLavior();
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
