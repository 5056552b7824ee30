#pragma once

#include <functional>

class QPrintDialog;
class QWidget;
class ReportPage;

// Shows the print dialog modally; true when the user confirmed it.
using PrintDialogRunner = std::function<bool(QPrintDialog& dialog)>;

// Shows the print dialog PrintDialog1 and, if the user confirms, prints the page at once,
// without a preview. Only the destination chosen in the dialog is used; paper, margins and
// copies are the report's own. On a machine without a printer the dialog offers a PDF file,
// by default "Лавиор-отчет-<yyyy-MM-dd>.pdf" in the user's Documents folder (else home).
// A failed print is reported in a message box. True when the page was printed.
bool PrintReportWithDialog(QWidget* parent, const ReportPage& page);

// The same with the dialog shown by runDialog instead of its own exec().
bool PrintReportWithDialog(QWidget* parent, const ReportPage& page, const PrintDialogRunner& runDialog);
