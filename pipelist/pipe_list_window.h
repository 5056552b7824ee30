#pragma once

#include <memory>
#include <optional>

#include <QMainWindow>
#include <QString>

#include "pipelist/file_stamp.h"
#include "pipelist/pipe_list_model.h"

class AutosaveCopy;
class PipeListView;
class QLabel;
class QLineEdit;
class QMenu;
class QSortFilterProxyModel;
class QTimer;
struct RecoverableList;

// «Ведомость»: a whole pipe list in one table, computed row by row as lavior-calc computes it,
// with the totals under the table; opened from and saved to CSV or XLSX, printed as a
// schedule. Every command is on the menu bar with its shortcut. The window deletes itself
// when closed.
class PipeListWindow : public QMainWindow {
  Q_OBJECT

 public:
  // How often the unsaved changes are copied aside.
  static constexpr int kAutosaveMilliseconds = 60 * 1000;

  explicit PipeListWindow(QWidget* parent = nullptr);
  ~PipeListWindow() override;

  // Opens the file into this window; false (with a message box) when it cannot be read.
  bool OpenFile(const QString& path);
  // Takes the list back from an autosave copy: shown as changed, to be saved under its own name.
  bool Recover(const RecoverableList& list);
  // Saves to the file; false (with a message box) when it could not be written.
  bool SaveTo(const QString& path);

  const QString& FilePath() const { return path_; }
  PipeListModel& Model() { return *model_; }
  PipeListView& View() { return *view_; }
  // Writes the autosave copy now, if there are unsaved changes; says once why it cannot.
  void AutosaveNow();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  void BuildMenus();
  void BuildColumnsMenu();
  void UpdateTitle();
  void UpdateTotals();
  void RestoreColumnWidths();
  void SaveColumnWidths() const;
  void RememberRecent(const QString& path);
  void FillRecentMenu();

  // Asks about unsaved changes; false when the user cancels.
  bool ConfirmDiscard();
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

  void NewList();
  void Open();
  bool Save();
  bool SaveAs();
  void Print();
  void Copy();
  void Paste();
  void ClearSelected();
  void AddRow();
  void InsertRow();
  void DuplicateRows();
  void DeleteRows();
  void ToggleFilter(bool shown);
  void ShowRowMenu(const QPoint& where);
  void PrintRowReport(int row);
  void ShowRowRecord(int row);

  // Rows of the model under the selection, ascending.
  std::vector<int> SelectedRows() const;
  int CurrentRow() const;
  QString RowName(int row) const;

  PipeListModel* model_ = nullptr;
  QSortFilterProxyModel* proxy_ = nullptr;
  PipeListView* view_ = nullptr;
  QLineEdit* filter_ = nullptr;
  QLabel* totals_ = nullptr;
  QMenu* recentMenu_ = nullptr;
  QMenu* columnsMenu_ = nullptr;
  QTimer* autosaveTimer_ = nullptr;
  std::unique_ptr<AutosaveCopy> autosave_;
  bool autosaved_ = true;  // the copy aside holds the latest change
  bool autosaveFailureTold_ = false;  // the user knows the copy cannot be written now
  QString path_;
  std::optional<FileStamp> stamp_;  // of path_ when last read or written
};
