#include "report/print_with_dialog.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrinter>
#include <QSpinBox>
#include <QVariant>

#include "report/printer_setup.h"
#include "toolkit/message_box.h"

namespace {

constexpr const char* kLastPdfFolder = "LastPdfFolder";

// The program's window the dialog is shown for (a dialog's parent up to the main window); it
// keeps the folder of its last PDF file. None without a parent.
QWidget* ProgramWindow(QWidget* parent) {
  while (parent != nullptr && parent->parentWidget() != nullptr) parent = parent->parentWidget();
  return parent;
}

// A new name for every printout (to the second), so that a second report does not overwrite the
// first one, in the folder chosen last, else the job's own.
QString DefaultFilePath(const PrintJob& job, const QWidget* window) {
  const QString time = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd_HH-mm-ss"));
  QString folder = window != nullptr ? window->property(kLastPdfFolder).toString() : QString();
  if (folder.isEmpty()) folder = job.folder;
  if (folder.isEmpty()) folder = DefaultPrintFolder();
  return QDir(folder).filePath(job.fileNameStem + QLatin1Char('-') + time + QStringLiteral(".pdf"));
}

// The printout is always one copy (a PDF file has no copies), so the dialog offers none.
void OfferNoCopies(QPrintDialog& dialog) {
  if (auto* copies = dialog.findChild<QSpinBox*>(QStringLiteral("copies"))) {
    copies->setValue(1);
    copies->setEnabled(false);
  }
}

}  // namespace

bool ExecPrintDialog(QPrintDialog& dialog) {
  return dialog.exec() == QDialog::Accepted;
}

bool PrintWithDialog(QWidget* parent, const PrintJob& job, const PrintDialogRunner& runDialog) {
  QWidget* window = ProgramWindow(parent);
  QPrinter printer(QPrinter::HighResolution);
  ApplyReportPageSetup(printer);
  if (printer.outputFormat() == QPrinter::PdfFormat)
    printer.setOutputFileName(DefaultFilePath(job, window));

  QPrintDialog dialog(&printer, parent);
  dialog.setObjectName(QStringLiteral("PrintDialog1"));
  // Always A4 with the report's setup: the dialog only chooses where it goes.
  dialog.setOptions(QAbstractPrintDialog::PrintToFile);
  OfferNoCopies(dialog);
  if (!runDialog(dialog)) return false;
  printer.setCopyCount(1);
  if (window != nullptr && printer.outputFormat() == QPrinter::PdfFormat &&
      !printer.outputFileName().isEmpty())
    window->setProperty(kLastPdfFolder, QFileInfo(printer.outputFileName()).absolutePath());

  QString reason;
  if (job.print(printer, &reason)) return true;
  ShowInformationBox(parent, job.failureLine + QLatin1Char('\n') + reason);
  return false;
}
