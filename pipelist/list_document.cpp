#include "pipelist/list_document.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <new>

#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QWidget>

#include "batch/list_files.h"
#include "batch/workbook_sheet_writer.h"
#include "batch/xlsx_reader.h"
#include "pipelist/autosave.h"
#include "pipelist/list_file.h"
#include "pipelist/list_messages.h"
#include "pipelist/pipe_list_model.h"
#include "pipelist/recent_lists.h"
#include "toolkit/message_box.h"
#include "toolkit/question_box.h"

namespace {

const QString kFileFilter = QStringLiteral("Ведомости (*.csv *.xlsx);;CSV (*.csv);;Книги Excel (*.xlsx);;Все файлы (*)");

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

QString ListName(const QString& path) {
  return path.isEmpty() ? QStringLiteral("Новая ведомость") : QFileInfo(path).fileName();
}

}  // namespace

ListDocument::ListDocument(PipeListModel& model, QWidget& window)
    : QObject(&window), model_(model), window_(window) {}

ListDocument::~ListDocument() = default;

QString ListDocument::DisplayName() const {
  return ListName(path_);
}

bool ListDocument::Modified() const {
  return !model_.UndoStack().isClean();
}

void ListDocument::TakeFile(const QString& path) {
  path_ = QFileInfo(path).absoluteFilePath();
  stamp_ = StampOf(path.toStdString());
  RememberRecentList(path_);
  autosaved_ = true;
  emit fileChanged();
}

bool ListDocument::Open(const QString& path) {
  Fault error;
  const QString name = QFileInfo(path).fileName();
  bool read = false;
  bool outOfMemory = false;
  // A list too large for memory is refused here, its rows freed and the model left as it was,
  // rather than ending the program with every other window.
  try {
    ListFileContents contents;
    read = ReadListFile(path.toStdString(), contents, error) &&
           model_.Load(std::move(contents.header), std::move(contents.rows), error);
  } catch (const std::bad_alloc&) {
    outOfMemory = true;
  }
  if (outOfMemory) {
    ShowWarningBox(&window_, OutOfMemoryText(name, QFileInfo(path).size()));
    return false;
  }
  if (!read) {
    ShowWarningBox(&window_, QStringLiteral("Ведомость «%1» не открыта.\n").arg(name) + Sentence(error.russian));
    return false;
  }
  TakeFile(path);
  return true;
}

bool ListDocument::Recover(const RecoverableList& list) {
  ListFileContents contents;
  Fault error;
  const QString name = ListName(list.listPath);
  if (!ReadListFile(list.copyPath.toStdString(), contents, error, LinkInPlace::Refuse)) {
    // Set aside, it is not offered again at every start, and nothing of it is lost.
    ShowWarningBox(&window_, DamagedCopyText(name, error, SetAsideDamaged(list)));
    return false;
  }
  const std::size_t rowsRead = contents.rows.size();
  if (!model_.Load(std::move(contents.header), std::move(contents.rows), error)) {
    ShowWarningBox(&window_, DamagedCopyText(name, error, SetAsideDamaged(list)));
    return false;
  }
  autosave_ = std::make_unique<AutosaveCopy>(list.id);
  // A copy cut short is no list to save over its file by Ctrl+S.
  const bool whole = list.sizeAsWritten && rowsRead == list.rows;
  path_ = whole ? list.listPath : QString();
  // The recovered rows are not in the list's own file until saved.
  model_.UndoStack().resetClean();
  autosaved_ = true;
  emit fileChanged();
  if (!whole) ShowWarningBox(&window_, IncompleteCopyText(name, !list.listPath.isEmpty(), list.rows, rowsRead));
  return true;
}

bool ListDocument::ConfirmOverwriteChanged(const QString& path) {
  if (path_.isEmpty() || QFileInfo(path).absoluteFilePath() != path_) return true;
  const std::optional<FileStamp> now = StampOf(path.toStdString());
  if (!now || !stamp_ || *now == *stamp_) return true;
  return AskYesNo(&window_, QStringLiteral("Файл изменён"),
                  QStringLiteral("Файл «%1» изменён на диске после того, как ведомость была открыта или "
                                 "сохранена в этом окне, — возможно, из другого окна или программы.\n"
                                 "Записать ведомость поверх него? Изменения в файле будут потеряны.")
                      .arg(QFileInfo(path).fileName()));
}

QString ListDocument::WorkbookToKeep(const QString& path) const {
  if (path_.isEmpty() || !IsWorkbookFile(path_)) return {};
  return SameFile(path, path_) || NamesWorkbook(path.toStdString()) ? path_ : QString();
}

bool ListDocument::WriteTo(const QString& path, Fault& error, bool& answered) {
  answered = false;
  const QString workbook = WorkbookToKeep(path);
  if (workbook.isEmpty()) return WriteListFile(path.toStdString(), model_, error);
  Fault why;
  if (std::unique_ptr<WorkbookSheetWriter> copy = ReopenWorkbook(workbook.toStdString(), why)) {
    return WriteListIntoWorkbook(path.toStdString(), *copy, model_, error);
  }
  // Saved elsewhere, the workbook stays as it is; saved over, it would keep only the list.
  if (SameFile(path, workbook)) {
    const QString text = QStringLiteral(
                             "Книгу «%1» не удаётся сохранить с другими её листами и оформлением: %2.\n"
                             "Если записать ведомость поверх книги, в ней останется только лист ведомости.")
                             .arg(QFileInfo(workbook).fileName(), QString::fromStdString(why.russian));
    switch (AskToSaveElsewhere(&window_, QStringLiteral("Книга не сохраняется целиком"), text,
                               QStringLiteral("Заменить книгу"))) {
      case ElsewhereAnswer::SaveAs: answered = true; return SaveAs();
      case ElsewhereAnswer::Cancel: answered = true; return false;
      case ElsewhereAnswer::Overwrite: break;
    }
  }
  return WriteListFile(path.toStdString(), model_, error);
}

bool ListDocument::SaveTo(const QString& path) {
  if (!ConfirmOverwriteChanged(path)) return false;
  Fault error;
  bool answered = false;
  const bool written = WriteTo(path, error, answered);
  // A save the user sent elsewhere has done all it will here.
  if (answered) return written;
  if (!written) {
    ShowWarningBox(&window_,
                   QStringLiteral("Ведомость не сохранена в «%1».\n").arg(path) + Sentence(error.russian));
    return false;
  }
  model_.UndoStack().setClean();
  if (autosave_) autosave_->Discard();
  autosave_.reset();
  TakeFile(path);
  return true;
}

bool ListDocument::Save() {
  return path_.isEmpty() ? SaveAs() : SaveTo(path_);
}

bool ListDocument::SaveAs() {
  const QString start = path_.isEmpty() ? QStringLiteral("ведомость.csv") : path_;
  const QString path =
      QFileDialog::getSaveFileName(&window_, QStringLiteral("Сохранить ведомость"), start, kFileFilter);
  return !path.isEmpty() && SaveTo(path);
}

QString ListDocument::OpenFileDialog() const {
  const QString start = path_.isEmpty() ? QString() : QFileInfo(path_).absolutePath();
  return QFileDialog::getOpenFileName(&window_, QStringLiteral("Открыть ведомость"), start, kFileFilter);
}

void ListDocument::AutosaveNow() {
  if (!Modified() || autosaved_) return;
  if (!autosave_) autosave_ = std::make_unique<AutosaveCopy>();
  const Fault failure = autosave_->Write(model_, path_);
  autosaved_ = failure.Empty();
  // Told once while the copy keeps failing; the timer tries again, and a new failure after a
  // copy that worked is told again.
  if (autosaved_ || autosaveFailureTold_) {
    autosaveFailureTold_ = !autosaved_;
    return;
  }
  autosaveFailureTold_ = true;
  ShowWarningBox(&window_, AutosaveFailedText(AutosaveCopy::Folder(), failure));
}

bool ListDocument::ConfirmDiscard() {
  if (!Modified()) return true;
  switch (AskToSaveChanges(&window_, QStringLiteral("Сохранить изменения в ведомости «%1»?").arg(DisplayName()))) {
    case UnsavedAnswer::Save: return Save();
    case UnsavedAnswer::Discard: return true;
    case UnsavedAnswer::Cancel: return false;
  }
  return false;
}

void ListDocument::Close() {
  if (autosave_) autosave_->Discard();
  autosave_.reset();
}
