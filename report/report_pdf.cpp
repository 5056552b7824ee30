/*
 * Renders a report page into a PDF through QPdfWriter, dated with the current day. The overload
 * that takes values fills a fresh page, opens the file and hands both to the overload that takes a
 * device, then closes the file and checks it for write errors. Once the file is open, a failure
 * removes it.
 */
#include "report/report_pdf.h"

#include <QDate>
#include <QFile>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>

#include "report/fill_report.h"
#include "report/page_renderer.h"
#include "report/printer_setup.h"
#include "report/report_page.h"

namespace {

void SetError(QString* error, const QString& text) {
  if (error != nullptr) *error = text;
}

}  // namespace

bool WriteReportPdf(const ReportPage& page, QIODevice& output, QString* error) {
  QPdfWriter writer(&output);
  writer.setTitle(QStringLiteral("Лавиор"));
  writer.setCreator(QStringLiteral("Лавиор"));
  // No margins on the writer: the painter then starts at the sheet's corner, where the label
  // positions are measured from.
  QPageLayout layout = ReportPageLayout();
  layout.setMode(QPageLayout::FullPageMode);
  writer.setPageLayout(layout);
  QPainter painter;
  if (!painter.begin(&writer)) {
    SetError(error, QStringLiteral("не удалось начать запись PDF"));
    return false;
  }
  RenderReportPage(page, painter, QDate::currentDate());
  if (!painter.end()) {
    SetError(error, QStringLiteral("не удалось завершить запись PDF"));
    return false;
  }
  return true;
}

bool WriteReportPdf(const ReportValues& values, const QString& path, QString* error) {
  ReportPage page;
  FillReport(values, page);
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly)) {
    SetError(error, QStringLiteral("не удалось открыть файл «%1»: %2").arg(path, file.errorString()));
    return false;
  }
  if (!WriteReportPdf(page, file, error)) {
    file.remove();  // no half-written report is left behind
    return false;
  }
  // QFile buffers its writes, so the last bytes may go out only in close(). A full disk can
  // therefore show up in error() only after it, when the PDF itself already seemed complete.
  file.close();
  if (file.error() != QFileDevice::NoError) {
    SetError(error, QStringLiteral("не удалось записать файл «%1»: %2").arg(path, file.errorString()));
    file.remove();
    return false;
  }
  return true;
}
