#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include <QDateTime>
#include <QString>

#include "batch/fault.h"

class PipeListModel;
class QLockFile;

// A list window's autosave copy in the user's data folder (…/autosave): the list as CSV, a note
// of the file it belongs to with the number of rows and bytes written, and a lock that lives as
// long as the window. A copy whose lock is left by a process that is gone was not saved before a
// crash and can be offered back. Only this user's own folder (not a link) and regular files
// named as the program names its copies are read or removed: anything else there is left alone.
class AutosaveCopy {
 public:
  // A new copy, or (with an id) one taken over from a crashed run.
  explicit AutosaveCopy(const QString& id = {});
  ~AutosaveCopy();
  AutosaveCopy(const AutosaveCopy&) = delete;
  AutosaveCopy& operator=(const AutosaveCopy&) = delete;

  // Writes the list and the file it belongs to ("" for a list never saved); the reason when the
  // copy could not be written, empty when it was.
  Fault Write(const PipeListModel& model, const QString& listPath);
  // Removes the copy: the list was saved or its changes given up.
  void Discard();

  static QString Folder();

 private:
  QString id_;
  std::unique_ptr<QLockFile> lock_;
};

struct RecoverableList {
  QString id;
  QString copyPath;  // the CSV copy
  QString listPath;  // the list's own file, "" for a list never saved
  QDateTime saved;
  std::size_t rows = 0;       // the rows the copy held when it was written
  bool sizeAsWritten = true;  // the copy's file is as long as when it was written
};

// Copies left by processes that ended without saving or discarding them, oldest first.
std::vector<RecoverableList> FindRecoverableLists();

// Removes a copy that is not wanted back.
void DiscardRecoverable(const RecoverableList& list);

// Renames a copy that could not be read so that it is not offered again, and keeps it for the
// user; returns the copy's new path.
QString SetAsideDamaged(const RecoverableList& list);
