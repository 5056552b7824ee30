#include "app/lavior_application.h"

#include <QFont>

#include "app/qt_translations.h"
#include "toolkit/message_box.h"

namespace {

const QString kTitle = QStringLiteral("Лавиор");
const QString kDesktopEntry = QStringLiteral("lavior");
const QString kHelpFile = QStringLiteral("Laviorhelp.hlp");
// Dialogs do not take the main window's font, so the whole application gets it.
const QString kFontFamily = QStringLiteral("Liberation Sans");

}  // namespace

LaviorApplication::LaviorApplication(int& argc, char** argv) : QApplication(argc, argv) {}

void LaviorApplication::SetUpLavior() {
  // The title is the application name only: a display name would be appended by the platform to
  // every window title ("Программа тепловых расчетов — Лавиор"). Message boxes without a window
  // of their own still read it as their caption, since the display name falls back to the name.
  setApplicationName(kTitle);
  // The installed menu entry (lavior.desktop), so that a desktop shows the window with its icon.
  setDesktopFileName(kDesktopEntry);
  InstallQtRussianTranslations(*this);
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
