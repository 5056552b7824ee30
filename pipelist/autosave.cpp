#include "pipelist/autosave.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <optional>
#include <system_error>

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QSettings>
#include <QStandardPaths>
#include <QUuid>

#include "pipelist/list_file.h"
#include "pipelist/pipe_list_model.h"

namespace {

constexpr const char* kListKey = "list";
constexpr const char* kSavedKey = "saved";
constexpr const char* kRowsKey = "rows";
constexpr const char* kBytesKey = "bytes";
constexpr const char* kDamagedInfix = ".damaged";

QString Key(const char* key) {
  return QString::fromLatin1(key);
}

QString PathOf(const QString& id, const char* extension) {
  return QDir(AutosaveCopy::Folder()).filePath(id + QString::fromLatin1(extension));
}

// Copies are named by the program with a fresh UUID: no other name in the folder is one of them.
bool IsCopyId(const QString& id) {
  const QUuid uuid = QUuid::fromString(id);
  return !uuid.isNull() && uuid.toString(QUuid::WithoutBraces) == id;
}

// The folder is this user's own folder, not a link to one: copies are offered back and removed
// from it, and a link would hand that over to whatever it points at. Made when asked and absent.
Fault CheckFolder(bool make) {
  const std::string folder = QFile::encodeName(AutosaveCopy::Folder()).toStdString();
  struct stat status {};
  if (::lstat(folder.c_str(), &status) != 0) {
    if (errno != ENOENT || !make) return SystemFault(errno);
    std::error_code error;
    std::filesystem::create_directories(std::filesystem::path(folder).parent_path(), error);
    if (error) return SystemFault(error.value());
    if (::mkdir(folder.c_str(), 0700) != 0 || ::lstat(folder.c_str(), &status) != 0)
      return SystemFault(errno);
  }
  if (S_ISLNK(status.st_mode)) {
    return {"the folder is a symbolic link; copies are neither written nor read through it",
            "папка — символическая ссылка, а копии через ссылки не пишутся и не читаются"};
  }
  if (!S_ISDIR(status.st_mode)) return {"a file stands in place of the folder", "на месте папки лежит файл"};
  if (status.st_uid != ::geteuid()) {
    return {"the folder belongs to another user", "папка принадлежит другому пользователю"};
  }
  if (::access(folder.c_str(), W_OK | X_OK) != 0) return SystemFault(errno);
  return {};
}

// The size of a regular file of this user's with no other name, not a link: the only files
// taken for the program's own copies.
std::optional<off_t> OwnFileSize(const QString& path) {
  struct stat status {};
  if (::lstat(QFile::encodeName(path).constData(), &status) != 0) return std::nullopt;
  if (!S_ISREG(status.st_mode) || status.st_uid != ::geteuid() || status.st_nlink != 1) return std::nullopt;
  return status.st_size;
}

void RemoveIfOwn(const QString& path) {
  if (OwnFileSize(path)) QFile::remove(path);
}

// A lock is stale only when its process is gone, however long a window has been open.
std::unique_ptr<QLockFile> MakeLock(const QString& id) {
  auto lock = std::make_unique<QLockFile>(PathOf(id, ".lock"));
  lock->setStaleLockTime(0);
  return lock;
}

Fault LockFault(const QLockFile& lock) {
  if (lock.error() == QLockFile::PermissionError) return SystemFault(EACCES);
  return {"the copy's lock could not be taken", "не удалось занять файл блокировки копии"};
}

std::size_t RowsWritten(const PipeListModel& model) {
  const auto& states = model.States();
  return static_cast<std::size_t>(
      std::count_if(states.begin(), states.end(), [](const RowState& state) { return !state.blank; }));
}

}  // namespace

QString AutosaveCopy::Folder() {
  return QDir(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation)).filePath(QStringLiteral("autosave"));
}

AutosaveCopy::AutosaveCopy(const QString& id)
    : id_(id.isEmpty() ? QUuid::createUuid().toString(QUuid::WithoutBraces) : id), lock_(MakeLock(id_)) {
  // A copy taken over is locked at once, so that no other start offers it too.
  if (!id.isEmpty() && CheckFolder(false).Empty()) lock_->tryLock(0);
}

AutosaveCopy::~AutosaveCopy() = default;

Fault AutosaveCopy::Write(const PipeListModel& model, const QString& listPath) {
  if (Fault folder = CheckFolder(true); !folder.Empty()) return folder;
  if (!lock_->isLocked() && !lock_->tryLock(0)) return LockFault(*lock_);
  Fault error;
  const QString copy = PathOf(id_, ".csv");
  if (!WriteListFile(QFile::encodeName(copy).toStdString(), model, error)) return error;
  const std::optional<off_t> bytes = OwnFileSize(copy);
  if (!bytes) return {"the copy is not the file just written", "копия — не тот файл, что был записан"};
  QSettings note(PathOf(id_, ".ini"), QSettings::IniFormat);
  note.setValue(Key(kListKey), listPath);
  note.setValue(Key(kSavedKey), QDateTime::currentDateTime());
  note.setValue(Key(kRowsKey), static_cast<qulonglong>(RowsWritten(model)));
  note.setValue(Key(kBytesKey), static_cast<qlonglong>(*bytes));
  note.sync();
  if (note.status() != QSettings::NoError) {
    return {"the note beside the copy could not be written",
            "не удалось записать сведения о копии рядом с ней"};
  }
  return {};
}

void AutosaveCopy::Discard() {
  if (CheckFolder(false).Empty()) {
    RemoveIfOwn(PathOf(id_, ".csv"));
    RemoveIfOwn(PathOf(id_, ".ini"));
  }
  lock_->unlock();
}

std::vector<RecoverableList> FindRecoverableLists() {
  std::vector<RecoverableList> lists;
  if (!CheckFolder(false).Empty()) return lists;
  const QDir folder(AutosaveCopy::Folder());
  for (const QString& name : folder.entryList({QStringLiteral("*.csv")}, QDir::Files | QDir::NoSymLinks)) {
    const QString id = name.chopped(4);
    if (!IsCopyId(id)) continue;
    const std::optional<off_t> size = OwnFileSize(PathOf(id, ".csv"));
    if (!size || !OwnFileSize(PathOf(id, ".ini"))) continue;
    // Taking the lock tells a copy of a live window (locked) from one whose process is gone.
    const std::unique_ptr<QLockFile> lock = MakeLock(id);
    if (!lock->tryLock(0)) continue;
    lock->unlock();
    // Only a complete note is the program's: without it the copy cannot be checked to be whole.
    const QSettings note(PathOf(id, ".ini"), QSettings::IniFormat);
    const QDateTime saved = note.value(Key(kSavedKey)).toDateTime();
    bool rowsRead = false;
    bool bytesRead = false;
    const qulonglong rows = note.value(Key(kRowsKey)).toULongLong(&rowsRead);
    const qlonglong bytes = note.value(Key(kBytesKey)).toLongLong(&bytesRead);
    if (!saved.isValid() || !rowsRead || !bytesRead || !note.contains(Key(kListKey))) continue;
    lists.push_back({id, PathOf(id, ".csv"), note.value(Key(kListKey)).toString(), saved,
                     static_cast<std::size_t>(rows), bytes == *size});
  }
  std::sort(lists.begin(), lists.end(),
            [](const RecoverableList& a, const RecoverableList& b) { return a.saved < b.saved; });
  return lists;
}

void DiscardRecoverable(const RecoverableList& list) {
  if (!CheckFolder(false).Empty() || !IsCopyId(list.id)) return;
  RemoveIfOwn(PathOf(list.id, ".csv"));
  RemoveIfOwn(PathOf(list.id, ".ini"));
  RemoveIfOwn(PathOf(list.id, ".lock"));
}

QString SetAsideDamaged(const RecoverableList& list) {
  const QString kept = PathOf(list.id + QString::fromLatin1(kDamagedInfix), ".csv");
  if (!CheckFolder(false).Empty() || !IsCopyId(list.id)) return list.copyPath;
  if (!OwnFileSize(list.copyPath) || !QFile::rename(list.copyPath, kept)) return list.copyPath;
  if (OwnFileSize(PathOf(list.id, ".ini"))) {
    QFile::rename(PathOf(list.id, ".ini"), PathOf(list.id + QString::fromLatin1(kDamagedInfix), ".ini"));
  }
  RemoveIfOwn(PathOf(list.id, ".lock"));
  return kept;
}
