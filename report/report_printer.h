#pragma once

#include "report/print_with_dialog.h"

class QWidget;
class ReportPage;

// Prints the one-page report of the mode through the print dialog (see PrintWithDialog); its PDF
// file is by default "Лавиор-отчет-режим<mode>-<yyyy-MM-dd_HH-mm-ss>.pdf". True when the page
// was printed.
bool PrintReportWithDialog(QWidget* parent, const ReportPage& page, int mode);

// The same with the dialog shown by runDialog instead of its own exec().
bool PrintReportWithDialog(QWidget* parent, const ReportPage& page, int mode,
                           const PrintDialogRunner& runDialog);
