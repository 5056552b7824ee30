#include "report/print_with_dialog.h"

#include <QDate>
#include <QDir>
#include <QPrintDialog>
#include <QPrinter>

#include "report/printer_setup.h"
#include "toolkit/message_box.h"

namespace {

QString DefaultFilePath(const QString& stem) {
  const QString date = QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
  return QDir(DefaultPrintFolder()).filePath(stem + QLatin1Char('-') + date + QStringLiteral(".pdf"));
}

}  // namespace

bool ExecPrintDialog(QPrintDialog& dialog) {
  return dialog.exec() == QDialog::Accepted;
}

bool PrintWithDialog(QWidget* parent, const PrintJob& job, const PrintDialogRunner& runDialog) {
  QPrinter printer(QPrinter::HighResolution);
  ApplyReportPageSetup(printer);
  if (printer.outputFormat() == QPrinter::PdfFormat)
    printer.setOutputFileName(DefaultFilePath(job.fileNameStem));

  QPrintDialog dialog(&printer, parent);
  dialog.setObjectName(QStringLiteral("PrintDialog1"));
  // Always A4 with the report's setup: the dialog only chooses where it goes.
  dialog.setOptions(QAbstractPrintDialog::PrintToFile);
  if (!runDialog(dialog)) return false;

  QString reason;
  if (job.print(printer, &reason)) return true;
  ShowInformationBox(parent, job.failureLine + QLatin1Char('\n') + reason);
  return false;
}
