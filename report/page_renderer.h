#pragma once

class QDate;
class QFont;
struct ReportLabel;
class QPainter;
class ReportPage;

// Draws the page with a painter whose origin is the top-left corner of the sheet, on any paint
// device: a printer, a PDF writer, an image. Units of 1/96 inch become device pixels through
// the device's logical DPI; fonts are sized in points. The date field shows printDate.
void RenderReportPage(const ReportPage& page, QPainter& painter, const QDate& printDate);

// The type a label is set in, sized in the page's units (1/96 inch) as the page was designed.
QFont LabelFont(const ReportLabel& label);
