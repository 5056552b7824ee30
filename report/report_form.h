#pragma once

#include "report/report_page.h"

// The report form: never shown, it only owns the report page, which is filled and printed
// from the main window's print button.
class TForm2 {
 public:
  ReportPage QuickRep1;
};
