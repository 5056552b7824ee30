#include "pipelist/recent_lists.h"

#include <memory>

#include <QAction>
#include <QFileInfo>
#include <QMenu>
#include <QSettings>

#include "pipelist/open_lists.h"
#include "toolkit/user_settings.h"

namespace {

constexpr int kMostRecentFiles = 8;
const QString kRecentKey = QStringLiteral("PipeList/recentFiles");

}  // namespace

QStringList RecentLists() {
  return OpenWindowState()->value(kRecentKey).toStringList();
}

void RememberRecentList(const QString& path) {
  const std::unique_ptr<QSettings> settings = OpenWindowState();
  QStringList recent = settings->value(kRecentKey).toStringList();
  const QString absolute = QFileInfo(path).absoluteFilePath();
  recent.removeAll(absolute);
  recent.prepend(absolute);
  while (recent.size() > kMostRecentFiles) recent.removeLast();
  settings->setValue(kRecentKey, recent);
}

void FillRecentListsMenu(QMenu& menu) {
  menu.clear();
  const QStringList recent = RecentLists();
  for (int i = 0; i < recent.size(); ++i) {
    const QString path = recent[i];
    QAction* action = menu.addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(QFileInfo(path).fileName()));
    action->setToolTip(path);
    QObject::connect(action, &QAction::triggered, &menu, [path] { OpenListWindow(path); });
  }
  menu.setEnabled(!recent.isEmpty());
}
