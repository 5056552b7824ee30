#pragma once

struct ReportValues;
class QIODevice;
class QString;
class ReportPage;

// Fills a report page with the values and writes it to path as a one-page A4 PDF,
// dated today. Needs a QGuiApplication (the offscreen platform will do). On failure returns
// false with the reason (in Russian) in error.
bool WriteReportPdf(const ReportValues& values, const QString& path, QString* error);

// Writes the page as it stands as a one-page A4 PDF to output, which must be open for writing.
bool WriteReportPdf(const ReportPage& page, QIODevice& output, QString* error);
