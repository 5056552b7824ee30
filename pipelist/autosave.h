#pragma once

#include <memory>
#include <vector>

#include <QDateTime>
#include <QString>

class PipeListModel;
class QLockFile;

// A list window's autosave copy in the user's data folder (…/autosave): the list as CSV, a note
// of the file it belongs to, and a lock that lives as long as the window. A copy whose lock is
// left by a process that is gone was not saved before a crash and can be offered back.
class AutosaveCopy {
 public:
  // A new copy, or (with an id) one taken over from a crashed run.
  explicit AutosaveCopy(const QString& id = {});
  ~AutosaveCopy();
  AutosaveCopy(const AutosaveCopy&) = delete;
  AutosaveCopy& operator=(const AutosaveCopy&) = delete;

  // Writes the list and the file it belongs to ("" for a list never saved); false on failure.
  bool Write(const PipeListModel& model, const QString& listPath);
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
};

// Copies left by processes that ended without saving or discarding them, oldest first.
std::vector<RecoverableList> FindRecoverableLists();

// Removes a copy that is not wanted back.
void DiscardRecoverable(const RecoverableList& list);
