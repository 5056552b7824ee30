#include "calc/offscreen_gui.h"

OffscreenGui::OffscreenGui() {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  // Qt wants a private runtime folder; a batch run on a server often has no user session.
  if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
    runtimeFolder_ = std::make_unique<QTemporaryDir>();
    if (runtimeFolder_->isValid()) qputenv("XDG_RUNTIME_DIR", runtimeFolder_->path().toLocal8Bit());
  }
  // Only the program's name: Qt reads options of its own (-platform, -reverse) from what it is
  // given, and the user's arguments are lavior-calc's. Both must outlive the application.
  static char programName[] = "lavior-calc";
  static char* arguments[] = {programName, nullptr};
  static int argumentCount = 1;
  application_ = std::make_unique<QGuiApplication>(argumentCount, arguments);
}

OffscreenGui::~OffscreenGui() = default;
