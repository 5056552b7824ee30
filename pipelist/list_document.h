#pragma once

#include <memory>
#include <optional>

#include <QObject>
#include <QString>

#include "batch/fault.h"
#include "pipelist/file_stamp.h"

class AutosaveCopy;
class PipeListModel;
class QWidget;
struct RecoverableList;

// The list as a document: the file it was read from and is saved to, whether it has changes not
// in that file, the copy aside against a crash and the questions asked before anything is
// written over or given up. Questions and refusals are shown over the given window.
class ListDocument : public QObject {
  Q_OBJECT

 public:
  ListDocument(PipeListModel& model, QWidget& window);
  ~ListDocument() override;

  // The file's absolute path, "" for a list never saved.
  const QString& FilePath() const { return path_; }
  // The list as the user knows it: the file's name, or «Новая ведомость».
  QString DisplayName() const;
  bool Modified() const;

  // Reads the file into the model; false (with a message box) when it cannot be read.
  bool Open(const QString& path);
  // Takes the list back from an autosave copy: shown as changed, to be saved under its own name.
  bool Recover(const RecoverableList& list);
  // Saves to the file; false (with a message box) when it could not be written.
  bool SaveTo(const QString& path);
  bool Save();
  bool SaveAs();
  // Asks which list file to open, starting in this list's folder; "" when none was chosen.
  QString OpenFileDialog() const;

  // Writes the autosave copy now, if there are unsaved changes; says once why it cannot.
  void AutosaveNow();
  // The model's rows changed since the copy aside was written.
  void MarkChanged() { autosaved_ = false; }
  // Asks about unsaved changes; false when the user cancels.
  bool ConfirmDiscard();
  // The window closes: the copy aside is no longer needed.
  void Close();

 signals:
  // The file the list belongs to changed (opened, saved as, recovered).
  void fileChanged();

 private:
  // Before the list's own file is written over: true when it is as the window last saw it, or
  // when the user agrees to replace what another window or program wrote there since.
  bool ConfirmOverwriteChanged(const QString& path);
  // The workbook the list came from, when saving to path is to keep its other sheets: the list's
  // own file, if it is a workbook, saved over or as another workbook. "" otherwise.
  QString WorkbookToKeep(const QString& path) const;
  // Writes the list to path, into a copy of its workbook where it has one; false with the reason.
  // Where the workbook cannot be carried over and saving would write over it, asks first:
  // answered is then true unless the user chose to write over it all the same.
  bool WriteTo(const QString& path, Fault& error, bool& answered);
  void TakeFile(const QString& path);

  PipeListModel& model_;
  QWidget& window_;
  std::unique_ptr<AutosaveCopy> autosave_;
  bool autosaved_ = true;             // the copy aside holds the latest change
  bool autosaveFailureTold_ = false;  // the user knows the copy cannot be written now
  QString path_;
  std::optional<FileStamp> stamp_;  // of path_ when last read or written
};
