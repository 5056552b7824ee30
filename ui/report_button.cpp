// The print button: the report page of the current mode, through the print dialog.
#include "report/fill_report.h"
#include "report/report_form.h"
#include "report/report_printer.h"
#include "ui/main_window.h"

void TForm1::RepButtonClick() {
  if (Form2 == nullptr) return;
  FillReport(engine_, Form2->QuickRep1);
  PrintReportWithDialog(this, Form2->QuickRep1);
}
