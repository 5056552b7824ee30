#include "report/report_printer.h"

#include <QPrinter>

#include "report/report_page.h"

bool PrintReportWithDialog(QWidget* parent, const ReportPage& page) {
  return PrintReportWithDialog(parent, page, ExecPrintDialog);
}

bool PrintReportWithDialog(QWidget* parent, const ReportPage& page, const PrintDialogRunner& runDialog) {
  const PrintJob job{QStringLiteral("Лавиор-отчет"), QStringLiteral("Не удалось напечатать отчет:"),
                     [&page](QPrinter& printer, QString* reason) { return page.Print(printer, reason); }};
  return PrintWithDialog(parent, job, runDialog);
}
