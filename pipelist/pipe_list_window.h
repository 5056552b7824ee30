#pragma once

#include <memory>

#include <QMainWindow>
#include <QString>

#include "pipelist/list_document.h"
#include "pipelist/pipe_list_model.h"
#include "pipelist/table_selection.h"

class PipeListView;
class QAction;
class QLabel;
class QMenu;
class ColumnsMenu;
class FindLine;
class NameFilter;
class TotalsText;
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
  bool OpenFile(const QString& path) { return document_->Open(path); }
  // Takes the list back from an autosave copy: shown as changed, to be saved under its own name.
  bool Recover(const RecoverableList& list) { return document_->Recover(list); }
  // Saves to the file; false (with a message box) when it could not be written.
  bool SaveTo(const QString& path) { return document_->SaveTo(path); }

  const QString& FilePath() const { return document_->FilePath(); }
  PipeListModel& Model() { return *model_; }
  PipeListView& View() { return *view_; }
  // Writes the autosave copy now, if there are unsaved changes; says once why it cannot.
  void AutosaveNow() { document_->AutosaveNow(); }

 protected:
  void closeEvent(QCloseEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  void BuildTable(QWidget* central);
  void BuildFileMenu();
  void BuildEditMenu();
  void BuildViewMenus();
  void UpdateTitle();
  void UpdateBasisLine();
  void UpdateTotals();
  // A name or note column widens to what is typed into it.

  void Open();
  void Print();
  void ToggleFilter(bool shown);
  void ShowRowMenu(const QPoint& where);

  PipeListModel* model_ = nullptr;
  ListDocument* document_ = nullptr;
  NameFilter* proxy_ = nullptr;
  PipeListView* view_ = nullptr;
  std::unique_ptr<TableSelection> selection_;
  FindLine* filter_ = nullptr;
  QLabel* basis_ = nullptr;
  TotalsText* totals_ = nullptr;
  QAction* findAction_ = nullptr;
  ColumnsMenu* columnsMenu_ = nullptr;
  QTimer* autosaveTimer_ = nullptr;
};
