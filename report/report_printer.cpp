#include "report/report_printer.h"

#include <QDate>
#include <QDir>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>

#include "report/printer_setup.h"
#include "report/report_page.h"

namespace {

QString DefaultReportFilePath() {
  const QString name =
      QStringLiteral("Лавиор-отчет-%1.pdf").arg(QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")));
  return QDir(DefaultPrintFolder()).filePath(name);
}

bool ExecDialog(QPrintDialog& dialog) {
  return dialog.exec() == QDialog::Accepted;
}

void ReportFailure(QWidget* parent, const QString& reason) {
  QMessageBox::information(parent, QStringLiteral("Information"),
                           QStringLiteral("Не удалось напечатать отчет:\n%1").arg(reason));
}

}  // namespace

bool PrintReportWithDialog(QWidget* parent, const ReportPage& page) {
  return PrintReportWithDialog(parent, page, ExecDialog);
}

bool PrintReportWithDialog(QWidget* parent, const ReportPage& page, const PrintDialogRunner& runDialog) {
  QPrinter printer(QPrinter::HighResolution);
  ApplyReportPageSetup(printer);
  if (printer.outputFormat() == QPrinter::PdfFormat) printer.setOutputFileName(DefaultReportFilePath());

  QPrintDialog dialog(&printer, parent);
  dialog.setObjectName(QStringLiteral("PrintDialog1"));
  // One page, always A4: the dialog only chooses where it goes.
  dialog.setOptions(QAbstractPrintDialog::PrintToFile);
  if (!runDialog(dialog)) return false;

  QString reason;
  if (page.Print(printer, &reason)) return true;
  ReportFailure(parent, reason);
  return false;
}
