#include "pipelist/pipe_list_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QFileInfo>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QScreen>
#include <QSettings>
#include <QSortFilterProxyModel>
#include <QTimer>
#include <QVBoxLayout>

#include "pipelist/cell_delegate.h"
#include "fields/norms_location.h"
#include "pipelist/column_widths.h"
#include "pipelist/list_basis.h"
#include "pipelist/list_print.h"
#include "pipelist/list_totals.h"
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

QAction* AddAction(QMenu* menu, const char* name, const char* text, const QKeySequence& keys, QObject* target,
                   std::function<void()> run) {
  QAction* action = menu->addAction(QString::fromUtf8(text));
  action->setObjectName(QString::fromLatin1(name));
  if (!keys.isEmpty()) action->setShortcut(keys);
  action->setShortcutContext(Qt::WindowShortcut);
  QObject::connect(action, &QAction::triggered, target, [run = std::move(run)] { run(); });
  return action;
}

}  // namespace

PipeListWindow::PipeListWindow(QWidget* parent) : QMainWindow(parent) {
  setObjectName(QStringLiteral("PipeListWindow"));
  setAttribute(Qt::WA_DeleteOnClose);
  setAcceptDrops(true);
  resize(QSize(1100, 640).boundedTo(screen()->availableSize()));

  model_ = new PipeListModel(this);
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
  connect(model_, &QAbstractItemModel::dataChanged, this, &PipeListWindow::FitNameColumns);
  connect(model_, &PipeListModel::resultsChanged, this, [this] {
    document_->MarkChanged();
    UpdateTotals();
  });
  connect(&model_->UndoStack(), &QUndoStack::cleanChanged, this, [this](bool clean) { setWindowModified(!clean); });
  connect(model_, &QAbstractItemModel::modelReset, this, [this] {
    UpdateBasisLine();
    BuildColumnsMenu();
    RestoreColumnWidths(*view_);
  });
  connect(document_, &ListDocument::fileChanged, this, &PipeListWindow::UpdateTitle);

  autosaveTimer_ = new QTimer(this);
  autosaveTimer_->setInterval(kAutosaveMilliseconds);
  connect(autosaveTimer_, &QTimer::timeout, document_, &ListDocument::AutosaveNow);
  autosaveTimer_->start();

  restoreGeometry(OpenWindowState()->value(kGeometryKey).toByteArray());
  BuildColumnsMenu();
  RestoreColumnWidths(*view_);
  UpdateTitle();
  UpdateBasisLine();
  UpdateTotals();
  view_->setFocus();
}

PipeListWindow::~PipeListWindow() = default;

void PipeListWindow::BuildTable(QWidget* central) {
  proxy_ = new NameFilter(*model_, this);

  filter_ = new QLineEdit(central);
  filter_->setObjectName(QStringLiteral("ListFilter"));
  filter_->setPlaceholderText(QStringLiteral("Найти: строки, в названии или примечании которых есть этот текст"));
  filter_->setAccessibleName(QStringLiteral("Найти в названиях и примечаниях"));
  filter_->setClearButtonEnabled(true);
  filter_->hide();
  filter_->installEventFilter(this);
  connect(filter_, &QLineEdit::textChanged, this, [this](const QString& text) {
    proxy_->Find(text);
    UpdateTotals();
  });

  view_ = new PipeListView(central);
  view_->setModel(proxy_);
  view_->setItemDelegate(new CellDelegate(*model_, *proxy_, view_));
  view_->sortByColumn(-1, Qt::AscendingOrder);
  view_->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(view_, &QWidget::customContextMenuRequested, this, &PipeListWindow::ShowRowMenu);
  view_->horizontalHeader()->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(view_->horizontalHeader(), &QWidget::customContextMenuRequested, this, [this](const QPoint& where) {
    columnsMenu_->exec(view_->horizontalHeader()->mapToGlobal(where));
  });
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
  AddAction(file, "ListNew", "Создать", QKeySequence::New, this, [] { OpenNewListWindow(); });
  AddAction(file, "ListOpen", "Открыть…", QKeySequence::Open, this, [this] { Open(); });
  AddAction(file, "ListSave", "Сохранить", QKeySequence::Save, this, [this] { document_->Save(); });
  AddAction(file, "ListSaveAs", "Сохранить как…", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), this,
            [this] { document_->SaveAs(); });
  recentMenu_ = file->addMenu(QStringLiteral("Последние файлы"));
  recentMenu_->setObjectName(QStringLiteral("ListRecent"));
  connect(recentMenu_, &QMenu::aboutToShow, this, &PipeListWindow::FillRecentMenu);
  FillRecentMenu();
  file->addSeparator();
  AddAction(file, "ListPrint", "Печать…", QKeySequence::Print, this, [this] { Print(); });
  file->addSeparator();
  AddAction(file, "ListClose", "Закрыть", QKeySequence(Qt::CTRL | Qt::Key_W), this, [this] { close(); });
}

void PipeListWindow::BuildEditMenu() {
  QMenu* edit = menuBar()->addMenu(QStringLiteral("&Правка"));
  QAction* undo = model_->UndoStack().createUndoAction(this, QStringLiteral("Отменить"));
  undo->setObjectName(QStringLiteral("ListUndo"));
  undo->setShortcut(QKeySequence::Undo);
  QAction* redo = model_->UndoStack().createRedoAction(this, QStringLiteral("Повторить"));
  redo->setObjectName(QStringLiteral("ListRedo"));
  redo->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
  edit->addAction(undo);
  edit->addAction(redo);
  edit->addSeparator();
  AddAction(edit, "ListCopy", "Копировать", QKeySequence::Copy, this, [this] { selection_->Copy(); });
  AddAction(edit, "ListPaste", "Вставить", QKeySequence::Paste, this, [this] { selection_->Paste(); });
  AddAction(edit, "ListClear", "Очистить ячейки", QKeySequence(Qt::Key_Delete), this,
            [this] { selection_->Clear(); });
  edit->addSeparator();
  AddAction(edit, "ListAddRow", "Добавить строку", QKeySequence(Qt::CTRL | Qt::Key_Return), this,
            [this] { AddRow(); });
  AddAction(edit, "ListInsertRow", "Вставить строку", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Return), this,
            [this] { InsertRow(); });
  AddAction(edit, "ListFillDown", "Заполнить вниз", QKeySequence(Qt::CTRL | Qt::Key_D), this,
            [this] { selection_->FillDown(); });
  AddAction(edit, "ListDuplicate", "Дублировать строки", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_D), this,
            [this] { model_->DuplicateRows(selection_->SelectedRows()); });
  AddAction(edit, "ListDeleteRows", "Удалить строки", QKeySequence(Qt::CTRL | Qt::Key_Delete), this,
            [this] { model_->DeleteRows(selection_->SelectedRows()); });
}

void PipeListWindow::BuildViewMenus() {
  QMenu* viewMenu = menuBar()->addMenu(QStringLiteral("&Вид"));
  findAction_ = AddAction(viewMenu, "ListFilterShown", "Найти…", QKeySequence::Find, this, [] {});
  findAction_->setCheckable(true);
  connect(findAction_, &QAction::toggled, this, &PipeListWindow::ToggleFilter);
  columnsMenu_ = viewMenu->addMenu(QStringLiteral("Столбцы"));
  columnsMenu_->setObjectName(QStringLiteral("ListColumns"));

  QMenu* calc = menuBar()->addMenu(QStringLiteral("&Расчет"));
  AddAction(calc, "ListRecalculate", "Пересчитать все", QKeySequence(Qt::Key_F9), this, [this] {
    // A list on the user's basis follows «Параметры» as they stand now.
    model_->SetDesign(&ProgramNormTables(), BasisOfSettings(LoadUserSettings()));
    model_->RecalculateAll();
    UpdateBasisLine();
  });
}

void PipeListWindow::BuildColumnsMenu() {
  columnsMenu_->clear();
  QAction* all = columnsMenu_->addAction(QStringLiteral("Все столбцы"));
  all->setObjectName(QStringLiteral("ListAllColumns"));
  columnsMenu_->addSeparator();
  std::vector<QAction*> shown;
  for (int column = 0; column < model_->columnCount(); ++column) {
    QAction* action = columnsMenu_->addAction(model_->headerData(column, Qt::Horizontal).toString());
    action->setCheckable(true);
    action->setChecked(!view_->isColumnHidden(column));
    connect(action, &QAction::toggled, this, [this, column](bool on) { view_->setColumnHidden(column, !on); });
    shown.push_back(action);
  }
  connect(all, &QAction::triggered, this, [shown] {
    for (QAction* action : shown) action->setChecked(true);
  });
}

void PipeListWindow::FillRecentMenu() {
  recentMenu_->clear();
  const QStringList recent = RecentLists();
  for (int i = 0; i < recent.size(); ++i) {
    const QString path = recent[i];
    QAction* action = recentMenu_->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(QFileInfo(path).fileName()));
    action->setToolTip(path);
    connect(action, &QAction::triggered, this, [path] { OpenListWindow(path); });
  }
  recentMenu_->setEnabled(!recent.isEmpty());
}

void PipeListWindow::UpdateTitle() {
  setWindowTitle(document_->DisplayName() + QStringLiteral("[*] — Ведомость"));
  setWindowModified(document_->Modified());
}

void PipeListWindow::UpdateBasisLine() {
  const QString line = QString::fromStdString(BasisLine(model_->Basis()));
  basis_->setText(model_->BasisIsUsers() ? line + QStringLiteral(" — из «Параметров»")
                                         : line + QStringLiteral(" — пустые ячейки нормы и изделия, как в lavior-calc"));
  basis_->setToolTip(QStringLiteral("Пустые ячейки норм и изделия берут эту основу; значение в ячейке строки "
                                    "(выделено жирным) заменяет ее для этой строки."));
}

void PipeListWindow::UpdateTotals() {
  QStringList lines;
  if (proxy_->Finding()) {
    lines << QStringLiteral("Показано %1 из %2; итоги по всем").arg(proxy_->rowCount()).arg(model_->rowCount());
  }
  for (const std::string& line : TotalsLines(TotalsOf(model_->States()))) lines << QString::fromStdString(line);
  totals_->Show(lines.join(QLatin1Char('\n')));
}

bool PipeListWindow::eventFilter(QObject* watched, QEvent* event) {
  // Esc in the search line ends the search: every row is shown again.
  if (watched == filter_ && event->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
    findAction_->setChecked(false);
    return true;
  }
  return QMainWindow::eventFilter(watched, event);
}

void PipeListWindow::FitNameColumns(const QModelIndex& topLeft, const QModelIndex& bottomRight) {
  const auto& columns = model_->Header().columns;
  for (int column = topLeft.column(); column <= bottomRight.column() && column < model_->InputColumnCount(); ++column) {
    if (columns[static_cast<std::size_t>(column)].input != nullptr) continue;
    const int wanted = view_->ContentsWidth(column);
    if (wanted > view_->columnWidth(column)) view_->setColumnWidth(column, std::min(wanted, 480));
  }
}

void PipeListWindow::closeEvent(QCloseEvent* event) {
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
  for (const QUrl& url : event->mimeData()->urls()) {
    if (url.isLocalFile()) OpenListWindow(url.toLocalFile());
  }
  event->acceptProposedAction();
}

void PipeListWindow::Open() {
  const QString path = document_->OpenFileDialog();
  if (path.isEmpty()) return;
  // An untouched new list gives its window to the file.
  const bool untouched = FilePath().isEmpty() && !document_->Modified() && model_->rowCount() == 0;
  if (untouched && OpenListWindows().size() > 1) {
    OpenListWindow(path);
    close();
    return;
  }
  OpenListWindow(path);
}

void PipeListWindow::Print() {
  PrintedTable table;
  for (int row = 0; row < proxy_->rowCount(); ++row) {
    const int source = proxy_->mapToSource(proxy_->index(row, 0)).row();
    if (!model_->States()[static_cast<std::size_t>(source)].blank) table.rows.push_back(source);
  }
  const QHeaderView* header = view_->horizontalHeader();
  for (int visual = 0; visual < header->count(); ++visual) {
    const int column = header->logicalIndex(visual);
    if (!view_->isColumnHidden(column)) table.columns.push_back(column);
  }
  TitleBlock title = TitleBlockFromSettings();
  title.listName = document_->DisplayName();
  PrintJob job;
  // A schedule's PDF is named after the list and goes beside its file.
  job.fileNameStem = FilePath().isEmpty() ? QStringLiteral("Ведомость") : QFileInfo(FilePath()).completeBaseName();
  if (!FilePath().isEmpty()) job.folder = QFileInfo(FilePath()).absolutePath();
  job.failureLine = QStringLiteral("Ведомость не напечатана.");
  job.print = [this, table, title](QPrinter& printer, QString* reason) {
    return PrintList(printer, *model_, table, title, reason);
  };
  PrintWithDialog(this, job, ExecPrintDialog);
}

void PipeListWindow::AddRow() {
  model_->AddRows(1);
  const QModelIndex added = proxy_->mapFromSource(model_->index(model_->rowCount() - 1, 0));
  view_->selectionModel()->setCurrentIndex(added, QItemSelectionModel::ClearAndSelect);
  view_->scrollTo(added);
}

void PipeListWindow::InsertRow() {
  const int row = std::max(0, selection_->CurrentRow());
  model_->InsertRowsAt(row, 1);
  view_->selectionModel()->setCurrentIndex(proxy_->mapFromSource(model_->index(row, 0)),
                                           QItemSelectionModel::ClearAndSelect);
}

void PipeListWindow::ToggleFilter(bool shown) {
  filter_->setVisible(shown);
  if (shown) {
    filter_->setFocus();
  } else {
    filter_->clear();
    view_->setFocus();
  }
}

void PipeListWindow::ShowRowMenu(const QPoint& where) {
  const QModelIndex index = view_->indexAt(where);
  if (!index.isValid()) return;
  const int row = proxy_->mapToSource(index).row();
  const RowState& state = model_->States()[static_cast<std::size_t>(row)];
  QMenu menu(this);
  menu.setObjectName(QStringLiteral("RowMenu"));
  QAction* report = menu.addAction(QStringLiteral("Отчет по строке…"));
  report->setObjectName(QStringLiteral("RowReport"));
  report->setEnabled(!state.Refused() && !state.blank);
  connect(report, &QAction::triggered, this, [this, row] { PrintRowReport(*this, *model_, row); });
  QAction* record = menu.addAction(QStringLiteral("Ход расчета…"));
  record->setObjectName(QStringLiteral("RowRecord"));
  record->setEnabled(!state.blank && state.error.empty());
  connect(record, &QAction::triggered, this, [this, row] { ShowRowRecord(*this, *model_, row); });
  menu.addSeparator();
  menu.addAction(QStringLiteral("Дублировать строки"), this, [this] { model_->DuplicateRows(selection_->SelectedRows()); });
  menu.addAction(QStringLiteral("Удалить строки"), this, [this] { model_->DeleteRows(selection_->SelectedRows()); });
  menu.exec(view_->viewport()->mapToGlobal(where));
}
