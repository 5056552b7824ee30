#include "pipelist/autosave.h"

#include <algorithm>

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QSettings>
#include <QStandardPaths>
#include <QUuid>

#include "pipelist/list_file.h"

namespace {

QString PathOf(const QString& id, const char* extension) {
  return QDir(AutosaveCopy::Folder()).filePath(id + QString::fromLatin1(extension));
}

// A lock is stale only when its process is gone, however long a window has been open.
std::unique_ptr<QLockFile> MakeLock(const QString& id) {
  auto lock = std::make_unique<QLockFile>(PathOf(id, ".lock"));
  lock->setStaleLockTime(0);
  return lock;
}

}  // namespace

QString AutosaveCopy::Folder() {
  return QDir(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation)).filePath(QStringLiteral("autosave"));
}

AutosaveCopy::AutosaveCopy(const QString& id)
    : id_(id.isEmpty() ? QUuid::createUuid().toString(QUuid::WithoutBraces) : id) {
  QDir().mkpath(Folder());
  lock_ = MakeLock(id_);
  lock_->tryLock(0);
}

AutosaveCopy::~AutosaveCopy() = default;

bool AutosaveCopy::Write(const PipeListModel& model, const QString& listPath) {
  Fault error;
  if (!WriteListFile(PathOf(id_, ".csv").toStdString(), model, error)) return false;
  QSettings note(PathOf(id_, ".ini"), QSettings::IniFormat);
  note.setValue(QStringLiteral("list"), listPath);
  note.setValue(QStringLiteral("saved"), QDateTime::currentDateTime());
  note.sync();
  return note.status() == QSettings::NoError;
}

void AutosaveCopy::Discard() {
  QFile::remove(PathOf(id_, ".csv"));
  QFile::remove(PathOf(id_, ".ini"));
  lock_->unlock();
}

std::vector<RecoverableList> FindRecoverableLists() {
  std::vector<RecoverableList> lists;
  const QDir folder(AutosaveCopy::Folder());
  for (const QString& name : folder.entryList({QStringLiteral("*.csv")}, QDir::Files)) {
    const QString id = name.chopped(4);
    if (!QFile::exists(PathOf(id, ".ini"))) continue;
    // Taking the lock tells a copy of a live window (locked) from one whose process is gone.
    const std::unique_ptr<QLockFile> lock = MakeLock(id);
    if (!lock->tryLock(0)) continue;
    lock->unlock();
    const QSettings note(PathOf(id, ".ini"), QSettings::IniFormat);
    lists.push_back({id, PathOf(id, ".csv"), note.value(QStringLiteral("list")).toString(),
                     note.value(QStringLiteral("saved")).toDateTime()});
  }
  std::sort(lists.begin(), lists.end(),
            [](const RecoverableList& a, const RecoverableList& b) { return a.saved < b.saved; });
  return lists;
}

void DiscardRecoverable(const RecoverableList& list) {
  QFile::remove(PathOf(list.id, ".csv"));
  QFile::remove(PathOf(list.id, ".ini"));
  QFile::remove(PathOf(list.id, ".lock"));
}
