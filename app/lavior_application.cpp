#include "app/lavior_application.h"

#include <QFont>

#include "toolkit/message_box.h"

namespace {

const QString kTitle = QStringLiteral("Лавиор");
const QString kHelpFile = QStringLiteral("Laviorhelp.hlp");
// Dialogs do not take the main window's font, so the whole application gets it.
const QString kFontFamily = QStringLiteral("Liberation Sans");

}  // namespace

LaviorApplication::LaviorApplication(int& argc, char** argv) : QApplication(argc, argv) {}

void LaviorApplication::SetUpLavior() {
  setApplicationName(kTitle);
  setApplicationDisplayName(kTitle);
  SetHelpFile(kHelpFile);
  QFont font(kFontFamily);
  font.setPixelSize(12);
  setFont(font);
}

void LaviorApplication::ShowException(const std::exception& error) {
  ShowErrorBox(QString::fromUtf8(error.what()));
}

bool LaviorApplication::notify(QObject* receiver, QEvent* event) {
  if (event->type() == QEvent::ToolTip && !showHint_) {
    return true;  // hints are off: the tooltip event is swallowed
  }
  try {
    return QApplication::notify(receiver, event);
  } catch (const std::exception& error) {
    ShowException(error);
    exit(0);
    return true;
  }
}
