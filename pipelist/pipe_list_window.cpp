/*
 * Builds the window around one list and keeps its parts in step. The model holds the rows, a
 * filtering proxy stands between it and the table, and the document object handles files and
 * unsaved changes. Signals from the model drive the rest: changed results mark the document and
 * renew the totals, and a reset renews the basis line, the columns menu and the widths. Rows seen
 * in the table are therefore proxy rows and must be mapped before they are used on the model. Menu
 * commands look up the selection and the document when they run, not when the menus are built.
 */
#include "pipelist/pipe_list_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QScreen>
#include <QSettings>
#include <QTimer>
#include <QVBoxLayout>

#include "documents/list_sections.h"
#include "documents/schedule_preset.h"
#include "fields/norms_location.h"
#include "pipelist/cell_delegate.h"
#include "pipelist/column_widths.h"
#include "pipelist/columns_menu.h"
#include "pipelist/documents_menu.h"
#include "pipelist/find_line.h"
#include "pipelist/list_basis.h"
#include "pipelist/list_print.h"
#include "pipelist/list_totals.h"
#include "pipelist/menu_actions.h"
#include "pipelist/menu_bar_keys.h"
#include "pipelist/name_filter.h"
#include "pipelist/open_lists.h"
#include "pipelist/pipe_list_view.h"
#include "pipelist/recent_lists.h"
#include "pipelist/row_actions.h"
#include "pipelist/title_block_source.h"
#include "pipelist/totals_text.h"
#include "report/print_with_dialog.h"
#include "toolkit/user_settings.h"

namespace {

const QString kGeometryKey = QStringLiteral("PipeList/geometry");

}  // namespace

// The order of construction matters: the document and the table are given the model, and the menus
// use the view and the model's undo stack, so each must exist before the step that takes it.
PipeListWindow::PipeListWindow(QWidget* parent) : QMainWindow(parent) {
  setObjectName(QStringLiteral("PipeListWindow"));
  // Closing destroys the object, so a window has to be created with new, and pointers to it must
  // not be used once it has gone.
  setAttribute(Qt::WA_DeleteOnClose);
  setAcceptDrops(true);
  // On a screen with 1024 by 600 available the window starts at 1024 by 600, as each side is
  // bounded on its own.
  resize(QSize(1100, 640).boundedTo(screen()->availableSize()));

  model_ = new PipeListModel(this);
  // Comes before NewList because a new list takes the user's basis at the moment it is made.
  model_->SetDesign(&ProgramNormTables(), BasisOfSettings(LoadUserSettings()));
  model_->NewList();
  document_ = new ListDocument(*model_, *this);
  auto* central = new QWidget(this);
  BuildTable(central);
  setCentralWidget(central);

  BuildFileMenu();
  BuildEditMenu();
  BuildViewMenus();
  LetKeysOpenMenuBar(*this);
  connect(model_, &QAbstractItemModel::dataChanged, this,
          [this](const QModelIndex& from, const QModelIndex& to) {
            WidenTextColumnsToContents(*view_, *model_, from, to);
          });
  connect(model_, &PipeListModel::resultsChanged, this, [this] {
    document_->MarkChanged();
    UpdateTotals();
  });
  // The undo stack is clean at the state last marked as such, so undoing back to that state also
  // removes the modified mark.
  connect(&model_->UndoStack(), &QUndoStack::cleanChanged, this,
          [this](bool clean) { setWindowModified(!clean); });
  // Another header can bring other columns and another basis, so what depends on them is made
  // again. NewList ran before this connection existed, which is why the constructor makes the same
  // calls itself further down.
  connect(model_, &QAbstractItemModel::modelReset, this, [this] {
    UpdateBasisLine();
    columnsMenu_->Rebuild();
    RestoreColumnWidths(*view_);
  });
  connect(document_, &ListDocument::fileChanged, this, &PipeListWindow::UpdateTitle);

  autosaveTimer_ = new QTimer(this);
  autosaveTimer_->setInterval(kAutosaveMilliseconds);
  connect(autosaveTimer_, &QTimer::timeout, document_, &ListDocument::AutosaveNow);
  autosaveTimer_->start();

  // With nothing stored the value is an empty byte array, which restoreGeometry refuses, leaving
  // the size set above.
  restoreGeometry(OpenWindowState()->value(kGeometryKey).toByteArray());
  columnsMenu_->Rebuild();
  RestoreColumnWidths(*view_);
  UpdateTitle();
  UpdateBasisLine();
  UpdateTotals();
  view_->setFocus();
}

PipeListWindow::~PipeListWindow() = default;

void PipeListWindow::BuildTable(QWidget* central) {
  proxy_ = new NameFilter(*model_, this);

  filter_ = new FindLine(central);
  // Unchecking the action, rather than hiding the line directly, sends dismissal through
  // ToggleFilter and keeps the menu's check mark right. The action is created later, in
  // BuildViewMenus; the lambda reads the member only when the signal comes.
  connect(filter_, &FindLine::dismissed, this, [this] { findAction_->setChecked(false); });
  connect(filter_, &QLineEdit::textChanged, this, [this](const QString& text) {
    proxy_->Find(text);
    UpdateTotals();
  });

  view_ = new PipeListView(central);
  view_->setModel(proxy_);
  view_->setItemDelegate(new CellDelegate(*model_, *proxy_, view_));
  // Column -1 means no sort column in Qt, so the rows start in the list's own order although the
  // view has sorting enabled.
  view_->sortByColumn(-1, Qt::AscendingOrder);
  view_->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(view_, &QWidget::customContextMenuRequested, this, &PipeListWindow::ShowRowMenu);
  // As a member it is destroyed before the base class deletes the child view and models it was
  // given.
  selection_ = std::make_unique<TableSelection>(*model_, *proxy_, *view_);

  totals_ = new TotalsText(central);
  totals_->setToolTip(QString::fromUtf8(kYearlyLossNote));

  basis_ = new QLabel(central);
  basis_->setObjectName(QStringLiteral("ListBasis"));
  basis_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);

  auto* layout = new QVBoxLayout(central);
  layout->setContentsMargins(4, 4, 4, 4);
  layout->addWidget(basis_);
  layout->addWidget(filter_);
  layout->addWidget(view_, 1);
  layout->addWidget(totals_);
}

void PipeListWindow::BuildFileMenu() {
  QMenu* file = menuBar()->addMenu(QStringLiteral("&Файл"));
  AddMenuAction(
      *file, "ListNew", "Создать", [] { OpenNewListWindow(); }, QKeySequence::New);
  AddMenuAction(
      *file, "ListOpen", "Открыть…", [this] { Open(); }, QKeySequence::Open);
  AddMenuAction(
      *file, "ListSave", "Сохранить", [this] { document_->Save(); }, QKeySequence::Save);
  AddMenuAction(
      *file, "ListSaveAs", "Сохранить как…", [this] { document_->SaveAs(); },
      QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
  QMenu* recent = file->addMenu(QStringLiteral("Последние файлы"));
  recent->setObjectName(QStringLiteral("ListRecent"));
  // Filled again at each opening, so the menu shows the recent files as they are then, not as they
  // were when the window was built.
  connect(recent, &QMenu::aboutToShow, this, [recent] { FillRecentListsMenu(*recent); });
  FillRecentListsMenu(*recent);
  file->addSeparator();
  AddMenuAction(
      *file, "ListPrint", "Печать…", [this] { Print(); }, QKeySequence::Print);
  file->addSeparator();
  AddMenuAction(
      *file, "ListClose", "Закрыть", [this] { close(); }, QKeySequence(Qt::CTRL | Qt::Key_W));
}

void PipeListWindow::BuildEditMenu() {
  QMenu* edit = menuBar()->addMenu(QStringLiteral("&Правка"));
  // Actions made by the stack disable themselves when there is nothing to undo or redo, and add
  // the command's own text after the given word.
  QAction* undo = model_->UndoStack().createUndoAction(this, QStringLiteral("Отменить"));
  undo->setObjectName(QStringLiteral("ListUndo"));
  undo->setShortcut(QKeySequence::Undo);
  QAction* redo = model_->UndoStack().createRedoAction(this, QStringLiteral("Повторить"));
  redo->setObjectName(QStringLiteral("ListRedo"));
  redo->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
  edit->addAction(undo);
  edit->addAction(redo);
  edit->addSeparator();
  AddMenuAction(
      *edit, "ListCopy", "Копировать", [this] { selection_->Copy(); }, QKeySequence::Copy);
  AddMenuAction(
      *edit, "ListPaste", "Вставить", [this] { selection_->Paste(); }, QKeySequence::Paste);
  AddMenuAction(
      *edit, "ListClear", "Очистить ячейки", [this] { selection_->Clear(); }, QKeySequence(Qt::Key_Delete));
  edit->addSeparator();
  AddMenuAction(
      *edit, "ListAddRow", "Добавить строку", [this] { selection_->AddRowAtEnd(); },
      QKeySequence(Qt::CTRL | Qt::Key_Return));
  AddMenuAction(
      *edit, "ListInsertRow", "Вставить строку", [this] { selection_->InsertRowAtCurrent(); },
      QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Return));
  AddMenuAction(
      *edit, "ListFillDown", "Заполнить вниз", [this] { selection_->FillDown(); },
      QKeySequence(Qt::CTRL | Qt::Key_D));
  // The selected rows are read when the command runs. They go straight to the model, so they must
  // be model rows, not places in the sorted or filtered table.
  AddMenuAction(
      *edit, "ListDuplicate", "Дублировать строки",
      [this] { model_->DuplicateRows(selection_->SelectedRows()); },
      QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_D));
  AddMenuAction(
      *edit, "ListDeleteRows", "Удалить строки", [this] { model_->DeleteRows(selection_->SelectedRows()); },
      QKeySequence(Qt::CTRL | Qt::Key_Delete));
}

void PipeListWindow::BuildViewMenus() {
  QMenu* viewMenu = menuBar()->addMenu(QStringLiteral("&Вид"));
  // The action's own handler is empty: the work hangs on toggled, which also fires when the find
  // line is dismissed and the action is unchecked by code.
  findAction_ = AddMenuAction(
      *viewMenu, "ListFilterShown", "Найти…", [] {}, QKeySequence::Find);
  findAction_->setCheckable(true);
  connect(findAction_, &QAction::toggled, this, &PipeListWindow::ToggleFilter);
  // The callback computes from the list as it stands when called, so the preset columns follow
  // later edits.
  columnsMenu_ = new ColumnsMenu(
      *view_,
      [this] {
        return SchedulePresetColumns(
            ComputeWholeList(model_->Header(), model_->Records(), model_->Tables(), model_->Basis()));
      },
      this);
  viewMenu->addMenu(columnsMenu_);

  QMenu* calc = menuBar()->addMenu(QStringLiteral("&Расчет"));
  AddMenuAction(
      *calc, "ListRecalculate", "Пересчитать все",
      [this] {
        // A list on the user's basis follows «Параметры» as they stand now.
        model_->SetDesign(&ProgramNormTables(), BasisOfSettings(LoadUserSettings()));
        // SetDesign affects only rows computed after it, so the recalculation has to follow it.
        model_->RecalculateAll();
        UpdateBasisLine();
      },
      QKeySequence(Qt::Key_F9));
  // The name is passed as a callback because saving under another name can change it while the
  // menu lives on.
  AddDocumentsMenu(*menuBar(), *this, *model_, [this] { return document_->DisplayName(); });
}

void PipeListWindow::UpdateTitle() {
  // Qt replaces [*] with the modified mark while the window is flagged as modified and with
  // nothing otherwise; setWindowModified needs this placeholder in the title.
  setWindowTitle(document_->DisplayName() + QStringLiteral("[*] — Ведомость"));
  setWindowModified(document_->Modified());
}

void PipeListWindow::UpdateBasisLine() {
  const QString line = QString::fromStdString(BasisLine(model_->Basis()));
  basis_->setText(model_->BasisIsUsers()
                      ? line + QStringLiteral(" — из «Параметров»")
                      : line + QStringLiteral(" — пустые ячейки нормы и изделия, как в lavior-calc"));
  basis_->setToolTip(
      QStringLiteral("Пустые ячейки норм и изделия берут эту основу; значение в ячейке строки "
                     "(выделено жирным) заменяет ее для этой строки."));
}

void PipeListWindow::UpdateTotals() {
  QStringList lines;
  // The totals count every row whatever the filter hides, and the first line says so: with 3 of 40
  // rows found it reads «Показано 3 из 40; итоги по всем». The proxy must have been given the new
  // text before this runs, or the first number would be stale.
  if (proxy_->Finding()) {
    lines
        << QStringLiteral("Показано %1 из %2; итоги по всем").arg(proxy_->rowCount()).arg(model_->rowCount());
  }
  for (const std::string& line : TotalsLines(TotalsOf(model_->States())))
    lines << QString::fromStdString(line);
  totals_->Show(lines.join(QLatin1Char('\n')));
}

void PipeListWindow::closeEvent(QCloseEvent* event) {
  // Asked before anything is stored or closed, so a refusal leaves the window and its document as
  // they were.
  if (!document_->ConfirmDiscard()) {
    event->ignore();
    return;
  }
  document_->Close();
  SaveColumnWidths(*view_);
  OpenWindowState()->setValue(kGeometryKey, saveGeometry());
  event->accept();
}

void PipeListWindow::dragEnterEvent(QDragEnterEvent* event) {
  if (event->mimeData()->hasUrls()) event->acceptProposedAction();
}

void PipeListWindow::dropEvent(QDropEvent* event) {
  // Any URL is let in on entering, so the choice is made here: two local files and a web link
  // dropped together open two lists, and the link is passed over.
  for (const QUrl& url : event->mimeData()->urls()) {
    if (url.isLocalFile()) OpenListWindow(url.toLocalFile());
  }
  event->acceptProposedAction();
}

void PipeListWindow::Open() {
  const QString path = document_->OpenFileDialog();
  // An empty path means no file was chosen.
  if (path.isEmpty()) return;
  // An untouched new list gives its window to the file.
  const bool untouched = FilePath().isEmpty() && !document_->Modified() && model_->rowCount() == 0;
  if (untouched && OpenListWindows().size() > 1) {
    OpenListWindow(path);
    // Runs closeEvent like any other closing. The object itself is deleted later, from the event
    // loop, so this method can still return normally.
    close();
    return;
  }
  OpenListWindow(path);
}

void PipeListWindow::Print() {
  // The shown rows and columns are taken once, before the dialog, and copied into the job with the
  // title block; the cell texts are not in that copy's hands alone, as the model is passed to
  // PrintList too.
  const PrintedTable table = ShownTable(*model_, *proxy_, *view_);
  TitleBlock title = TitleBlockFromSettings();
  title.listName = document_->DisplayName();
  // For pipes.v2.csv the stem is pipes.v2, since completeBaseName drops only the last suffix. A
  // list without a file gets the general name and leaves the folder unset.
  PrintJob job;
  // A schedule's PDF is named after the list and goes beside its file.
  job.fileNameStem =
      FilePath().isEmpty() ? QStringLiteral("Ведомость") : QFileInfo(FilePath()).completeBaseName();
  if (!FilePath().isEmpty()) job.folder = QFileInfo(FilePath()).absolutePath();
  job.failureLine = QStringLiteral("Ведомость не напечатана.");
  job.print = [this, table, title](QPrinter& printer, QString* reason) {
    return PrintList(printer, *model_, table, title, reason);
  };
  PrintWithDialog(this, job, ExecPrintDialog);
}

void PipeListWindow::ToggleFilter(bool shown) {
  filter_->setVisible(shown);
  if (shown) {
    filter_->setFocus();
  } else {
    // Clearing the text emits textChanged, which resets the search and the totals, so a hidden
    // find line cannot go on hiding rows.
    filter_->clear();
    view_->setFocus();
  }
}

void PipeListWindow::ShowRowMenu(const QPoint& where) {
  const QModelIndex index = view_->indexAt(where);
  // A click outside the cells, such as below the last row, brings up no menu.
  if (!index.isValid()) return;
  // The clicked index belongs to the proxy: after sorting, the top row on screen may be row 7 of
  // the model. The position is in the viewport's coordinates, so it is the viewport that maps it
  // to the screen.
  ExecRowMenu(
      *this, *model_, proxy_->mapToSource(index).row(), view_->viewport()->mapToGlobal(where),
      [this] { model_->DuplicateRows(selection_->SelectedRows()); },
      [this] { model_->DeleteRows(selection_->SelectedRows()); });
}
