#pragma once

#include <functional>

#include <QString>

class QPrintDialog;
class QPrinter;
class QWidget;

// Shows the print dialog modally; true when the user confirmed it.
using PrintDialogRunner = std::function<bool(QPrintDialog& dialog)>;

// The runner for the program itself: the dialog's own exec().
bool ExecPrintDialog(QPrintDialog& dialog);

// One printout through the print dialog: the name its PDF file gets by default, the first line of
// the box that reports a failure, and the drawing itself (false with the reason on failure).
struct PrintJob {
  QString fileNameStem;  // "<stem>-<yyyy-MM-dd_HH-mm-ss>.pdf"
  QString failureLine;
  std::function<bool(QPrinter& printer, QString* reason)> print;
  QString folder;  // where that file goes before one is chosen in the window; "" the default
};

// Shows the print dialog PrintDialog1 and, if the user confirms, prints the job at once, without a
// preview. Only the destination chosen in the dialog is used; paper, margins and copies are the
// report's, and the dialog offers no copy count. On a machine without a printer the dialog offers
// a PDF file named by the job and the time, in the folder of the program window's last PDF file,
// at first the user's Documents folder (else home). A failed print is reported in a message box. True when
// the job was printed.
bool PrintWithDialog(QWidget* parent, const PrintJob& job, const PrintDialogRunner& runDialog);
