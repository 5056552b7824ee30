#pragma once

class QPageLayout;
class QString;
class QPrinter;

// A4 portrait with the report's margins (left 25, top 10, right 10, bottom 10 mm).
QPageLayout ReportPageLayout();

// Puts the report's paper and print settings on a printer, keeping its destination (printer or
// output file): A4 portrait, the report margins, one copy, no duplex, all pages, automatic
// paper source. The painter covers the whole sheet, since labels are placed from its corner.
void ApplyReportPageSetup(QPrinter& printer);

// Where a print to a file goes by default: the user's Documents folder, else home. Without a
// file name of our own some platforms propose a bare folder, and printing there fails silently.
QString DefaultPrintFolder();
