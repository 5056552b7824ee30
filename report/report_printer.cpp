/*
 * Hands the report page to PrintWithDialog as a print job; the shorter overload supplies
 * ExecPrintDialog as the runner. The job's callback holds the page by reference, so the page must
 * outlive the job.
 */
#include "report/report_printer.h"

#include <QPrinter>

#include "report/report_page.h"

bool PrintReportWithDialog(QWidget* parent, const ReportPage& page, int mode) {
  return PrintReportWithDialog(parent, page, mode, ExecPrintDialog);
}

bool PrintReportWithDialog(QWidget* parent, const ReportPage& page, int mode,
                           const PrintDialogRunner& runDialog) {
  const PrintJob job{QStringLiteral("Лавиор-отчет-режим%1").arg(mode),
                     QStringLiteral("Не удалось напечатать отчет:"),
                     [&page](QPrinter& printer, QString* reason) { return page.Print(printer, reason); }, {}};
  return PrintWithDialog(parent, job, runDialog);
}
