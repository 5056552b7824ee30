/*
 * Keeps a short list of file paths in the window-state settings; remembering a file reads the
 * stored list, changes it and writes it back whole.
 */
#include "pipelist/recent_lists.h"

#include <memory>

#include <QFileInfo>
#include <QSettings>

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
  // Dropping the absolute path before prepending it moves a reopened file to the front instead of
  // giving it a second of the eight places.
  recent.removeAll(absolute);
  recent.prepend(absolute);
  while (recent.size() > kMostRecentFiles) recent.removeLast();
  settings->setValue(kRecentKey, recent);
}
