#include "pipelist/pipe_list_window.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <new>
#include <set>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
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

#include "batch/batch_row.h"
#include "batch/list_files.h"
#include "batch/workbook_sheet_writer.h"
#include "batch/xlsx_reader.h"
#include "fields/calc_record_text.h"
#include "fields/norms_location.h"
#include "fields/report_values.h"
#include "pipelist/autosave.h"
#include "pipelist/cell_delegate.h"
#include "pipelist/list_file.h"
#include "pipelist/list_messages.h"
#include "pipelist/documents_menu.h"
#include "pipelist/list_print.h"
#include "pipelist/list_totals.h"
#include "pipelist/open_lists.h"
#include "pipelist/pipe_list_view.h"
#include "pipelist/row_record_dialog.h"
#include "pipelist/title_block_source.h"
#include "report/calculation_page.h"
#include "report/print_with_dialog.h"
#include "report/report_page.h"
#include "report/report_printer.h"
#include "toolkit/message_box.h"
#include "toolkit/question_box.h"
#include "toolkit/user_settings.h"

namespace {

constexpr int kMostRecentFiles = 8;
constexpr const char* kGeometryKey = "PipeList/geometry";
constexpr const char* kColumnWidthsKey = "PipeList/columnWidths";
constexpr const char* kRecentKey = "PipeList/recentFiles";
const QString kFileFilter = QStringLiteral("Ведомости (*.csv *.xlsx);;CSV (*.csv);;Книги Excel (*.xlsx);;Все файлы (*)");

QString Key(const char* key) {
  return QString::fromLatin1(key);
}

// Whether the file holds a workbook (told by its first bytes, as a list is read).
bool IsWorkbookFile(const QString& path) {
  const int file = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (file < 0) return false;
  struct stat status {};
  const bool workbook = ::fstat(file, &status) == 0 && S_ISREG(status.st_mode) && LooksLikeXlsx(file);
  ::close(file);
  return workbook;
}

// The same file however it is named: the same device and inode.
bool SameFile(const QString& a, const QString& b) {
  const std::optional<FileStamp> first = StampOf(QFile::encodeName(a).toStdString());
  const std::optional<FileStamp> second = StampOf(QFile::encodeName(b).toStdString());
  return first && second && first->device == second->device && first->inode == second->inode;
}

// A reason said after a sentence of its own: it starts with a capital.
QString Sentence(const std::string& reason) {
  QString text = QString::fromStdString(reason);
  if (!text.isEmpty()) text[0] = text[0].toUpper();
  return text;
}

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
  model_->NewList();
  proxy_ = new QSortFilterProxyModel(this);
  proxy_->setSourceModel(model_);
  proxy_->setSortRole(PipeListModel::kSortRole);
  proxy_->setFilterKeyColumn(-1);
  proxy_->setFilterCaseSensitivity(Qt::CaseInsensitive);

  auto* central = new QWidget(this);
  filter_ = new QLineEdit(central);
  filter_->setObjectName(QStringLiteral("ListFilter"));
  filter_->setPlaceholderText(QStringLiteral("Фильтр: строки, в которых есть этот текст"));
  filter_->setAccessibleName(QStringLiteral("Фильтр строк"));
  filter_->setClearButtonEnabled(true);
  filter_->hide();
  connect(filter_, &QLineEdit::textChanged, proxy_, &QSortFilterProxyModel::setFilterFixedString);

  view_ = new PipeListView(central);
  view_->setModel(proxy_);
  view_->setItemDelegate(new CellDelegate(*model_, *proxy_, view_));
  view_->sortByColumn(-1, Qt::AscendingOrder);
  view_->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(view_, &QWidget::customContextMenuRequested, this, &PipeListWindow::ShowRowMenu);

  totals_ = new QLabel(central);
  totals_->setObjectName(QStringLiteral("ListTotals"));
  totals_->setAccessibleName(QStringLiteral("Итоги"));
  totals_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  totals_->setToolTip(QString::fromUtf8(kYearlyLossNote));
  totals_->setWordWrap(true);

  auto* layout = new QVBoxLayout(central);
  layout->setContentsMargins(4, 4, 4, 4);
  layout->addWidget(filter_);
  layout->addWidget(view_, 1);
  layout->addWidget(totals_);
  setCentralWidget(central);

  BuildMenus();
  connect(model_, &PipeListModel::resultsChanged, this, [this] {
    autosaved_ = false;
    UpdateTotals();
  });
  connect(&model_->UndoStack(), &QUndoStack::cleanChanged, this, [this](bool clean) { setWindowModified(!clean); });
  connect(model_, &QAbstractItemModel::modelReset, this, [this] {
    BuildColumnsMenu();
    RestoreColumnWidths();
  });

  autosaveTimer_ = new QTimer(this);
  autosaveTimer_->setInterval(kAutosaveMilliseconds);
  connect(autosaveTimer_, &QTimer::timeout, this, &PipeListWindow::AutosaveNow);
  autosaveTimer_->start();

  restoreGeometry(OpenWindowState()->value(Key(kGeometryKey)).toByteArray());
  BuildColumnsMenu();
  RestoreColumnWidths();
  UpdateTitle();
  UpdateTotals();
  view_->setFocus();
}

PipeListWindow::~PipeListWindow() = default;

void PipeListWindow::BuildMenus() {
  QMenu* file = menuBar()->addMenu(QStringLiteral("&Файл"));
  AddAction(file, "ListNew", "Создать", QKeySequence::New, this, [this] { NewList(); });
  AddAction(file, "ListOpen", "Открыть…", QKeySequence::Open, this, [this] { Open(); });
  AddAction(file, "ListSave", "Сохранить", QKeySequence::Save, this, [this] { Save(); });
  AddAction(file, "ListSaveAs", "Сохранить как…", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), this,
            [this] { SaveAs(); });
  recentMenu_ = file->addMenu(QStringLiteral("Последние файлы"));
  recentMenu_->setObjectName(QStringLiteral("ListRecent"));
  connect(recentMenu_, &QMenu::aboutToShow, this, &PipeListWindow::FillRecentMenu);
  FillRecentMenu();
  file->addSeparator();
  AddAction(file, "ListPrint", "Печать…", QKeySequence::Print, this, [this] { Print(); });
  file->addSeparator();
  AddAction(file, "ListClose", "Закрыть", QKeySequence(Qt::CTRL | Qt::Key_W), this, [this] { close(); });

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
  AddAction(edit, "ListCopy", "Копировать", QKeySequence::Copy, this, [this] { Copy(); });
  AddAction(edit, "ListPaste", "Вставить", QKeySequence::Paste, this, [this] { Paste(); });
  AddAction(edit, "ListClear", "Очистить ячейки", QKeySequence(Qt::Key_Delete), this, [this] { ClearSelected(); });
  edit->addSeparator();
  AddAction(edit, "ListAddRow", "Добавить строку", QKeySequence(Qt::CTRL | Qt::Key_Return), this,
            [this] { AddRow(); });
  AddAction(edit, "ListInsertRow", "Вставить строку", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Return), this,
            [this] { InsertRow(); });
  AddAction(edit, "ListDuplicate", "Дублировать", QKeySequence(Qt::CTRL | Qt::Key_D), this,
            [this] { DuplicateRows(); });
  AddAction(edit, "ListDeleteRows", "Удалить строки", QKeySequence(Qt::CTRL | Qt::Key_Delete), this,
            [this] { DeleteRows(); });

  QMenu* viewMenu = menuBar()->addMenu(QStringLiteral("&Вид"));
  QAction* filter = AddAction(viewMenu, "ListFilterShown", "Фильтр", QKeySequence::Find, this, [] {});
  filter->setCheckable(true);
  connect(filter, &QAction::toggled, this, &PipeListWindow::ToggleFilter);
  columnsMenu_ = viewMenu->addMenu(QStringLiteral("Столбцы"));
  columnsMenu_->setObjectName(QStringLiteral("ListColumns"));

  QMenu* calc = menuBar()->addMenu(QStringLiteral("&Расчет"));
  AddAction(calc, "ListRecalculate", "Пересчитать все", QKeySequence(Qt::Key_F9), this,
            [this] { model_->RecalculateAll(); });
  AddDocumentsMenu(*menuBar(), *this, *model_, [this] {
    return path_.isEmpty() ? QStringLiteral("Новая ведомость") : QFileInfo(path_).fileName();
  });
}

void PipeListWindow::BuildColumnsMenu() {
  columnsMenu_->clear();
  for (int column = 0; column < model_->columnCount(); ++column) {
    QAction* action = columnsMenu_->addAction(model_->headerData(column, Qt::Horizontal).toString());
    action->setCheckable(true);
    action->setChecked(!view_->isColumnHidden(column));
    connect(action, &QAction::toggled, this, [this, column](bool shown) { view_->setColumnHidden(column, !shown); });
  }
}

void PipeListWindow::UpdateTitle() {
  const QString name = path_.isEmpty() ? QStringLiteral("Новая ведомость") : QFileInfo(path_).fileName();
  setWindowTitle(name + QStringLiteral("[*] — Ведомость"));
  setWindowModified(!model_->UndoStack().isClean());
}

void PipeListWindow::UpdateTotals() {
  QStringList lines;
  for (const std::string& line : TotalsLines(TotalsOf(model_->States()))) lines << QString::fromStdString(line);
  totals_->setText(lines.join(QLatin1Char('\n')));
}

void PipeListWindow::RestoreColumnWidths() {
  const QVariantMap widths = OpenWindowState()->value(Key(kColumnWidthsKey)).toMap();
  for (int column = 0; column < model_->columnCount(); ++column) {
    const QString name = model_->headerData(column, Qt::Horizontal).toString();
    if (const auto width = widths.value(name).toInt(); width > 0) {
      view_->setColumnWidth(column, width);
    } else {
      view_->resizeColumnToContents(column);
    }
  }
}

void PipeListWindow::SaveColumnWidths() const {
  const std::unique_ptr<QSettings> settings = OpenWindowState();
  QVariantMap widths = settings->value(Key(kColumnWidthsKey)).toMap();
  for (int column = 0; column < model_->columnCount(); ++column) {
    widths.insert(model_->headerData(column, Qt::Horizontal).toString(), view_->columnWidth(column));
  }
  settings->setValue(Key(kColumnWidthsKey), widths);
  settings->setValue(Key(kGeometryKey), saveGeometry());
}

void PipeListWindow::RememberRecent(const QString& path) {
  const std::unique_ptr<QSettings> settings = OpenWindowState();
  QStringList recent = settings->value(Key(kRecentKey)).toStringList();
  const QString absolute = QFileInfo(path).absoluteFilePath();
  recent.removeAll(absolute);
  recent.prepend(absolute);
  while (recent.size() > kMostRecentFiles) recent.removeLast();
  settings->setValue(Key(kRecentKey), recent);
}

void PipeListWindow::FillRecentMenu() {
  recentMenu_->clear();
  const QStringList recent = OpenWindowState()->value(Key(kRecentKey)).toStringList();
  for (int i = 0; i < recent.size(); ++i) {
    const QString path = recent[i];
    QAction* action = recentMenu_->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(QFileInfo(path).fileName()));
    action->setToolTip(path);
    connect(action, &QAction::triggered, this, [path] { OpenListWindow(path); });
  }
  recentMenu_->setEnabled(!recent.isEmpty());
}

bool PipeListWindow::OpenFile(const QString& path) {
  Fault error;
  const QString name = QFileInfo(path).fileName();
  bool read = false;
  bool outOfMemory = false;
  // A list too large for memory is refused here, its rows freed and the model left as it was,
  // rather than ending the program with every other window.
  try {
    ListFileContents contents;
    read = ReadListFile(path.toStdString(), contents, error) &&
           model_->Load(std::move(contents.header), std::move(contents.rows), error);
  } catch (const std::bad_alloc&) {
    outOfMemory = true;
  }
  if (outOfMemory) {
    ShowWarningBox(this, OutOfMemoryText(name, QFileInfo(path).size()));
    return false;
  }
  if (!read) {
    ShowWarningBox(this,
                       QStringLiteral("Ведомость «%1» не открыта.\n").arg(name) + Sentence(error.russian));
    return false;
  }
  path_ = QFileInfo(path).absoluteFilePath();
  stamp_ = StampOf(path.toStdString());
  RememberRecent(path_);
  autosaved_ = true;
  UpdateTitle();
  return true;
}

bool PipeListWindow::Recover(const RecoverableList& list) {
  ListFileContents contents;
  Fault error;
  const QString name =
      list.listPath.isEmpty() ? QStringLiteral("Новая ведомость") : QFileInfo(list.listPath).fileName();
  if (!ReadListFile(list.copyPath.toStdString(), contents, error, LinkInPlace::Refuse)) {
    // Set aside, it is not offered again at every start, and nothing of it is lost.
    ShowWarningBox(this, DamagedCopyText(name, error, SetAsideDamaged(list)));
    return false;
  }
  const std::size_t rowsRead = contents.rows.size();
  if (!model_->Load(std::move(contents.header), std::move(contents.rows), error)) {
    ShowWarningBox(this, DamagedCopyText(name, error, SetAsideDamaged(list)));
    return false;
  }
  autosave_ = std::make_unique<AutosaveCopy>(list.id);
  // A copy cut short is no list to save over its file by Ctrl+S.
  const bool whole = list.sizeAsWritten && rowsRead == list.rows;
  path_ = whole ? list.listPath : QString();
  // The recovered rows are not in the list's own file until saved.
  model_->UndoStack().resetClean();
  autosaved_ = true;
  UpdateTitle();
  if (!whole) ShowWarningBox(this, IncompleteCopyText(name, !list.listPath.isEmpty(), list.rows, rowsRead));
  return true;
}

bool PipeListWindow::ConfirmOverwriteChanged(const QString& path) {
  if (path_.isEmpty() || QFileInfo(path).absoluteFilePath() != path_) return true;
  const std::optional<FileStamp> now = StampOf(path.toStdString());
  if (!now || !stamp_ || *now == *stamp_) return true;
  return AskYesNo(this, QStringLiteral("Файл изменён"),
                  QStringLiteral("Файл «%1» изменён на диске после того, как ведомость была открыта или "
                                 "сохранена в этом окне, — возможно, из другого окна или программы.\n"
                                 "Записать ведомость поверх него? Изменения в файле будут потеряны.")
                      .arg(QFileInfo(path).fileName()));
}

QString PipeListWindow::WorkbookToKeep(const QString& path) const {
  if (path_.isEmpty() || !IsWorkbookFile(path_)) return {};
  return SameFile(path, path_) || NamesWorkbook(path.toStdString()) ? path_ : QString();
}

bool PipeListWindow::WriteTo(const QString& path, Fault& error, bool& answered) {
  answered = false;
  const QString workbook = WorkbookToKeep(path);
  if (workbook.isEmpty()) return WriteListFile(path.toStdString(), *model_, error);
  Fault why;
  if (std::unique_ptr<WorkbookSheetWriter> copy = ReopenWorkbook(workbook.toStdString(), why)) {
    return WriteListIntoWorkbook(path.toStdString(), *copy, *model_, error);
  }
  // Saved elsewhere, the workbook stays as it is; saved over, it would keep only the list.
  if (SameFile(path, workbook)) {
    const QString text = QStringLiteral(
                             "Книгу «%1» не удаётся сохранить с другими её листами и оформлением: %2.\n"
                             "Если записать ведомость поверх книги, в ней останется только лист ведомости.")
                             .arg(QFileInfo(workbook).fileName(), QString::fromStdString(why.russian));
    switch (AskToSaveElsewhere(this, QStringLiteral("Книга не сохраняется целиком"), text,
                               QStringLiteral("Заменить книгу"))) {
      case ElsewhereAnswer::SaveAs: answered = true; return SaveAs();
      case ElsewhereAnswer::Cancel: answered = true; return false;
      case ElsewhereAnswer::Overwrite: break;
    }
  }
  return WriteListFile(path.toStdString(), *model_, error);
}

bool PipeListWindow::SaveTo(const QString& path) {
  if (!ConfirmOverwriteChanged(path)) return false;
  Fault error;
  bool answered = false;
  const bool written = WriteTo(path, error, answered);
  // A save the user sent elsewhere has done all it will here.
  if (answered) return written;
  if (!written) {
    ShowWarningBox(
        this, QStringLiteral("Ведомость не сохранена в «%1».\n").arg(path) + Sentence(error.russian));
    return false;
  }
  path_ = QFileInfo(path).absoluteFilePath();
  stamp_ = StampOf(path.toStdString());
  model_->UndoStack().setClean();
  if (autosave_) autosave_->Discard();
  autosave_.reset();
  autosaved_ = true;
  RememberRecent(path_);
  UpdateTitle();
  return true;
}

void PipeListWindow::AutosaveNow() {
  if (model_->UndoStack().isClean() || autosaved_) return;
  if (!autosave_) autosave_ = std::make_unique<AutosaveCopy>();
  const Fault failure = autosave_->Write(*model_, path_);
  autosaved_ = failure.Empty();
  // Told once while the copy keeps failing; the timer tries again, and a new failure after a
  // copy that worked is told again.
  if (autosaved_ || autosaveFailureTold_) {
    autosaveFailureTold_ = !autosaved_;
    return;
  }
  autosaveFailureTold_ = true;
  ShowWarningBox(this, AutosaveFailedText(AutosaveCopy::Folder(), failure));
}

bool PipeListWindow::ConfirmDiscard() {
  if (model_->UndoStack().isClean()) return true;
  const QString name = path_.isEmpty() ? QStringLiteral("Новая ведомость") : QFileInfo(path_).fileName();
  switch (AskToSaveChanges(this, QStringLiteral("Сохранить изменения в ведомости «%1»?").arg(name))) {
    case UnsavedAnswer::Save: return Save();
    case UnsavedAnswer::Discard: return true;
    case UnsavedAnswer::Cancel: return false;
  }
  return false;
}

void PipeListWindow::closeEvent(QCloseEvent* event) {
  if (!ConfirmDiscard()) {
    event->ignore();
    return;
  }
  if (autosave_) autosave_->Discard();
  autosave_.reset();
  SaveColumnWidths();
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

void PipeListWindow::NewList() {
  OpenNewListWindow();
}

void PipeListWindow::Open() {
  const QString start = path_.isEmpty() ? QString() : QFileInfo(path_).absolutePath();
  const QString path = QFileDialog::getOpenFileName(this, QStringLiteral("Открыть ведомость"), start, kFileFilter);
  if (path.isEmpty()) return;
  // An untouched new list gives its window to the file.
  if (path_.isEmpty() && model_->UndoStack().isClean() && model_->rowCount() == 0 && OpenListWindows().size() > 1) {
    OpenListWindow(path);
    close();
    return;
  }
  OpenListWindow(path);
}

bool PipeListWindow::Save() {
  return path_.isEmpty() ? SaveAs() : SaveTo(path_);
}

bool PipeListWindow::SaveAs() {
  const QString start = path_.isEmpty() ? QStringLiteral("ведомость.csv") : path_;
  const QString path = QFileDialog::getSaveFileName(this, QStringLiteral("Сохранить ведомость"), start, kFileFilter);
  return !path.isEmpty() && SaveTo(path);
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
  title.listName = path_.isEmpty() ? QStringLiteral("Новая ведомость") : QFileInfo(path_).fileName();
  PrintJob job;
  job.fileNameStem = path_.isEmpty() ? QStringLiteral("Ведомость") : QFileInfo(path_).completeBaseName();
  job.failureLine = QStringLiteral("Ведомость не напечатана.");
  job.print = [this, table, title](QPrinter& printer, QString* reason) {
    return PrintList(printer, *model_, table, title, reason);
  };
  PrintWithDialog(this, job, ExecPrintDialog);
}

void PipeListWindow::Copy() {
  QModelIndexList selected = view_->selectionModel()->selectedIndexes();
  if (selected.isEmpty() && view_->currentIndex().isValid()) selected.append(view_->currentIndex());
  if (selected.isEmpty()) return;
  int top = selected.first().row(), bottom = top, left = selected.first().column(), right = left;
  for (const QModelIndex& index : selected) {
    top = std::min(top, index.row());
    bottom = std::max(bottom, index.row());
    left = std::min(left, index.column());
    right = std::max(right, index.column());
  }
  QString text;
  for (int row = top; row <= bottom; ++row) {
    QStringList cells;
    for (int column = left; column <= right; ++column) {
      if (view_->isColumnHidden(column)) continue;
      cells << proxy_->index(row, column).data(Qt::EditRole).toString();
    }
    text += cells.join(QLatin1Char('\t')) + QLatin1Char('\n');
  }
  QGuiApplication::clipboard()->setText(text);
}

void PipeListWindow::Paste() {
  const QString text = QGuiApplication::clipboard()->text();
  QModelIndex current = view_->currentIndex();
  if (text.isEmpty()) return;
  const int startColumn = current.isValid() ? current.column() : 0;
  if (model_->IsResultColumn(startColumn)) return;
  // The rows as the user sees them from the current one on; past the last, new rows.
  std::vector<int> rows;
  for (int row = current.isValid() ? current.row() : proxy_->rowCount(); row < proxy_->rowCount(); ++row) {
    rows.push_back(proxy_->mapToSource(proxy_->index(row, 0)).row());
  }
  model_->Paste(rows, startColumn, text);
}

void PipeListWindow::ClearSelected() {
  std::vector<CellChange> changes;
  QModelIndexList cells = view_->selectionModel()->selectedIndexes();
  if (cells.isEmpty() && view_->currentIndex().isValid()) cells.append(view_->currentIndex());
  for (const QModelIndex& index : cells) {
    const QModelIndex source = proxy_->mapToSource(index);
    if (model_->IsResultColumn(source.column())) continue;
    changes.push_back({source.row(), source.column(), model_->CellText(source.row(), source.column()), ""});
  }
  model_->EditCells(std::move(changes), QStringLiteral("Очистка ячеек"));
}

int PipeListWindow::CurrentRow() const {
  const QModelIndex current = view_->currentIndex();
  return current.isValid() ? proxy_->mapToSource(current).row() : -1;
}

std::vector<int> PipeListWindow::SelectedRows() const {
  std::set<int> rows;
  for (const QModelIndex& index : view_->selectionModel()->selectedIndexes()) rows.insert(proxy_->mapToSource(index).row());
  if (rows.empty() && CurrentRow() >= 0) rows.insert(CurrentRow());
  return {rows.begin(), rows.end()};
}

void PipeListWindow::AddRow() {
  model_->AddRows(1);
  const QModelIndex added = proxy_->mapFromSource(model_->index(model_->rowCount() - 1, 0));
  view_->selectionModel()->setCurrentIndex(added, QItemSelectionModel::ClearAndSelect);
  view_->scrollTo(added);
}

void PipeListWindow::InsertRow() {
  const int row = std::max(0, CurrentRow());
  model_->InsertRowsAt(row, 1);
  view_->selectionModel()->setCurrentIndex(proxy_->mapFromSource(model_->index(row, 0)),
                                           QItemSelectionModel::ClearAndSelect);
}

void PipeListWindow::DuplicateRows() {
  model_->DuplicateRows(SelectedRows());
}

void PipeListWindow::DeleteRows() {
  model_->DeleteRows(SelectedRows());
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

QString PipeListWindow::RowName(int row) const {
  const auto& header = model_->Header();
  QString name;
  for (std::size_t i = 0; i < header.columns.size(); ++i) {
    if (header.columns[i].input == nullptr) {
      name = QString::fromStdString(model_->CellText(row, static_cast<int>(i))).trimmed();
      break;
    }
  }
  return name.isEmpty() ? QStringLiteral("строка %1").arg(row + 1) : name;
}

void PipeListWindow::ShowRowMenu(const QPoint& where) {
  const QModelIndex index = view_->indexAt(where);
  if (!index.isValid()) return;
  const int row = proxy_->mapToSource(index).row();
  const bool computed = !model_->States()[static_cast<std::size_t>(row)].Refused() &&
                        !model_->States()[static_cast<std::size_t>(row)].blank;
  QMenu menu(this);
  menu.setObjectName(QStringLiteral("RowMenu"));
  QAction* report = menu.addAction(QStringLiteral("Отчет по строке…"));
  report->setObjectName(QStringLiteral("RowReport"));
  report->setEnabled(computed);
  connect(report, &QAction::triggered, this, [this, row] { PrintRowReport(row); });
  QAction* record = menu.addAction(QStringLiteral("Ход расчета…"));
  record->setObjectName(QStringLiteral("RowRecord"));
  record->setEnabled(!model_->States()[static_cast<std::size_t>(row)].blank &&
                     model_->States()[static_cast<std::size_t>(row)].error.empty());
  connect(record, &QAction::triggered, this, [this, row] { ShowRowRecord(row); });
  menu.addSeparator();
  menu.addAction(QStringLiteral("Дублировать"), this, &PipeListWindow::DuplicateRows);
  menu.addAction(QStringLiteral("Удалить строки"), this, &PipeListWindow::DeleteRows);
  menu.exec(view_->viewport()->mapToGlobal(where));
}

void PipeListWindow::PrintRowReport(int row) {
  RowCalculation calculation;
  CalculateRow(model_->Header(), model_->Records()[static_cast<std::size_t>(row)], &ProgramNormTables(), calculation);
  if (!calculation.error.empty()) return;
  ReportPage page;
  FillCalculationPage(ReportValuesOf(calculation.inputs, calculation.design.outcome), &calculation.design,
                      LoadUserSettings().organisation, page);
  PrintReportWithDialog(this, page, ModeOf(calculation.inputs));
}

void PipeListWindow::ShowRowRecord(int row) {
  RowCalculation calculation;
  CalculateRow(model_->Header(), model_->Records()[static_cast<std::size_t>(row)], &ProgramNormTables(), calculation);
  if (!calculation.error.empty()) return;
  const int mode = ModeOf(calculation.inputs);
  std::string text = CalcRecordText(calculation.design.outcome.record, mode);
  text += "\n" + ProductOrderText(calculation.design.order);
  if (mode <= 4) text += "\n" + InstalledCheckText(calculation.design.check, mode);
  RowRecordDialog dialog(QString::fromStdString(text), RowName(row), this);
  dialog.exec();
}
