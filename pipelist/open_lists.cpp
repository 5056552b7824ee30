/*
 * Opens, creates and recovers list windows. No register of windows is kept: OpenListWindows picks
 * them out of the application's top-level widgets at each call. Where something has to be loaded,
 * the window is shown only after the load succeeds, and is closed otherwise.
 */
#include "pipelist/open_lists.h"

#include <QApplication>
#include <QFileInfo>

#include "batch/file_identity.h"
#include "pipelist/autosave.h"
#include "pipelist/pipe_list_window.h"
#include "toolkit/question_box.h"

namespace {

void Show(PipeListWindow* window) {
  window->show();
  window->raise();
  window->activateWindow();
}

}  // namespace

QList<PipeListWindow*> OpenListWindows() {
  QList<PipeListWindow*> windows;
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (auto* window = qobject_cast<PipeListWindow*>(widget)) windows.append(window);
  }
  return windows;
}

PipeListWindow* OpenListWindow(const QString& path) {
  if (const auto identity = IdentityOfPath(path.toStdString()); identity && identity->newName.empty()) {
    for (PipeListWindow* window : OpenListWindows()) {
      // A list not yet saved has no path to compare.
      if (window->FilePath().isEmpty()) continue;
      if (IdentityOfPath(window->FilePath().toStdString()) == identity) {
        Show(window);
        return window;
      }
    }
  }
  auto* window = new PipeListWindow;
  // The window has to exist before the file is read, as it does the reading itself; a failed one
  // is closed without having been shown here.
  if (!window->OpenFile(path)) {
    window->close();
    return nullptr;
  }
  Show(window);
  return window;
}

PipeListWindow* OpenNewListWindow() {
  auto* window = new PipeListWindow;
  Show(window);
  return window;
}

void OfferRecoveredLists(QWidget* parent) {
  for (const RecoverableList& list : FindRecoverableLists()) {
    const QString name = list.listPath.isEmpty() ? QStringLiteral("Новая ведомость") : QFileInfo(list.listPath).fileName();
    const QString text =
        QStringLiteral("Ведомость «%1» не была сохранена: программа завершилась аварийно.\n"
                       "Восстановить копию, сохраненную %2?")
            .arg(name, list.saved.toString(QStringLiteral("dd.MM.yyyy HH:mm")));
    if (!AskYesNo(parent, QStringLiteral("Восстановление ведомости"), text)) {
      // Only a refusal discards the copy. When Recover fails below, the copy is not discarded
      // here, and the loop goes on to the next list.
      DiscardRecoverable(list);
      continue;
    }
    auto* window = new PipeListWindow;
    if (!window->Recover(list)) {
      window->close();
      continue;
    }
    Show(window);
  }
}
