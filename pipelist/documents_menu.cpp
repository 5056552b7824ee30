/*
 * Adds a menu whose lines print or save documents made from the whole list. A document is
 * described by a DocumentKind, and Print and Save work from that description alone, so another
 * document needs only its kind and its menu lines. The list is computed and the title block read
 * anew for each print or save, so a document shows the list as it is at that moment. The menu's
 * actions share one DocumentsMenu, which refers to the window and the model; both must outlive the
 * actions.
 */
#include "pipelist/documents_menu.h"

#include <memory>

#include <QAction>
#include <QFileDialog>
#include <QMenu>
#include <QMenuBar>

#include "documents/document_files.h"
#include "documents/document_painter.h"
#include "documents/list_sections.h"
#include "documents/materials_list_document.h"
#include "documents/note_document.h"
#include "documents/quantities_document.h"
#include "documents/schedule_document.h"
#include "documents/schedule_preset.h"
#include "documents/text_metrics.h"
#include "pipelist/menu_actions.h"
#include "pipelist/pipe_list_model.h"
#include "pipelist/title_block_source.h"
#include "report/print_with_dialog.h"
#include "toolkit/message_box.h"

namespace {

// One document: how its sheets are made, and its table where it can be saved as one.
struct DocumentKind {
  // Only the pointer is kept, so the text must last as long as the menu's actions, which hold
  // copies of the kind. It serves as the dialog's caption, the suggested file name and the name
  // given to the PDF.
  const char* name;
  std::function<DocumentPages(const ComputedList&, const DocumentDetails&, TextMetrics&)> pages;
  // Save tests this function twice: for the file types it offers and for the way it writes the
  // file. Without it the document is written as a PDF.
  std::function<DocumentTable(const ComputedList&, const DocumentDetails&)> table;  // or none
};

class DocumentsMenu {
 public:
  DocumentsMenu(QWidget& window, const PipeListModel& model, std::function<QString()> listName)
      : window_(window), model_(model), listName_(std::move(listName)) {}

  void Print(const DocumentKind& kind) const {
    PrintJob job;
    job.fileNameStem = QString::fromUtf8(kind.name);
    job.failureLine = QStringLiteral("Документ не напечатан.");
    // The list is computed inside the callback, so that work waits until PrintWithDialog calls for
    // the printing.
    job.print = [this, kind](QPrinter& printer, QString* reason) {
      const ComputedList list = Computed();
      TextMetrics metrics;
      return PrintDocument(kind.pages(list, Details(), metrics), printer, reason);
    };
    PrintWithDialog(&window_, job, ExecPrintDialog);
  }

  void Save(const DocumentKind& kind) const {
    const QString filters = kind.table ? QStringLiteral("PDF (*.pdf);;Книга Excel (*.xlsx);;CSV (*.csv)")
                                       : QStringLiteral("PDF (*.pdf)");
    const QString path = QFileDialog::getSaveFileName(&window_, QString::fromUtf8(kind.name),
                                                      QString::fromUtf8(kind.name) + ".pdf", filters);
    // An empty path means the dialog was cancelled; leaving here saves computing the list for
    // nothing.
    if (path.isEmpty()) return;
    const ComputedList list = Computed();
    const std::string file = path.toStdString();
    // The ending of the path decides, not the filter chosen in the dialog. For a document with a
    // table "a.pdf" and "A.PDF" give sheets and any other ending goes to WriteTableFile; a
    // document without one gives a PDF under any ending.
    const bool table = kind.table && !path.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive);
    Fault fault;
    bool written = false;
    if (table) {
      written = WriteTableFile(kind.table(list, Details()), file, fault);
    } else {
      TextMetrics metrics;
      written = WritePdfFile(kind.pages(list, Details(), metrics), kind.name, file, fault);
    }
    // The writers report by their result and put the reason into the fault, whose Russian text is
    // shown to the user.
    if (!written)
      ShowInformationBox(&window_,
                         QStringLiteral("Документ не сохранен.\n") + QString::fromStdString(fault.russian));
  }

 private:
  // The rows come from the model and not from the view, so rows filtered out of sight and hidden
  // columns do not change a document.
  ComputedList Computed() const {
    return ComputeWholeList(model_.Header(), model_.Records(), model_.Tables(), model_.Basis());
  }
  DocumentDetails Details() const {
    TitleBlock title = TitleBlockFromSettings();
    // The name is asked for each time, since the list may get another file while the window is
    // open.
    title.details.listName = listName_().toStdString();
    return title.details;
  }

  QWidget& window_;
  const PipeListModel& model_;
  std::function<QString()> listName_;
};

}  // namespace

void AddDocumentsMenu(QMenuBar& bar, QWidget& window, const PipeListModel& model,
                      std::function<QString()> listName) {
  QMenu* menu = bar.addMenu(QStringLiteral("&Документы"));
  menu->setObjectName(QStringLiteral("ListDocuments"));
  // Each action's lambda copies this pointer, so the object lives until the last of the actions is
  // gone.
  auto documents = std::make_shared<DocumentsMenu>(window, model, std::move(listName));
  const DocumentKind schedule{
      kScheduleName,
      [](const ComputedList& list, const DocumentDetails& details, TextMetrics& metrics) {
        // The schedule's columns depend on the computed list, so they are picked here and not when
        // the menu is built.
        return ScheduleDocument(list, SchedulePresetColumns(list), details, metrics);
      },
      nullptr};
  const DocumentKind materials{kMaterialsListName, MaterialsListDocument, MaterialsListTable};
  const DocumentKind quantities{
      kQuantitiesName, QuantitiesDocument,
      [](const ComputedList& list, const DocumentDetails&) { return QuantitiesTable(list); }};
  // Capturing by value matters here and below: the kinds are locals of this function, and the
  // actions run after it has returned.
  AddMenuAction(*menu, "ListPrintSchedule", "Ведомость тепловой изоляции — печать…",
                [=] { documents->Print(schedule); });
  AddMenuAction(*menu, "ListSaveSchedule", "Ведомость тепловой изоляции — сохранить PDF…",
                [=] { documents->Save(schedule); });
  menu->addSeparator();
  AddMenuAction(*menu, "ListPrintMaterials", "Спецификация — печать…",
                [=] { documents->Print(materials); });
  AddMenuAction(*menu, "ListSaveMaterials", "Спецификация — сохранить…",
                [=] { documents->Save(materials); });
  menu->addSeparator();
  AddMenuAction(*menu, "ListPrintQuantities", "Ведомость объемов работ — печать…",
                [=] { documents->Print(quantities); });
  AddMenuAction(*menu, "ListSaveQuantities", "Ведомость объемов работ — сохранить…",
                [=] { documents->Save(quantities); });
  menu->addSeparator();
  // The note has no table, so Save offers it as PDF only.
  const DocumentKind note{kNoteName, NoteDocument, nullptr};
  AddMenuAction(*menu, "ListSaveNote", "Пояснительная записка — сохранить PDF…",
                [=] { documents->Save(note); });
  AddMenuAction(*menu, "ListPrintNote", "Пояснительная записка — печать…", [=] { documents->Print(note); });
}
