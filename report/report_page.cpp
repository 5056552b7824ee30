#include "report/report_page.h"

#include <QDate>
#include <QFileInfo>
#include <QPainter>
#include <QPrinter>

#include "report/page_renderer.h"
#include "report/printer_setup.h"
#include "report/report_layout.h"

namespace {

void SetError(QString* error, const QString& text) {
  if (error != nullptr) *error = text;
}

QString OutputName(const QPrinter& printer) {
  return printer.outputFileName().isEmpty() ? QStringLiteral("«%1»").arg(printer.printerName())
                                            : QStringLiteral("«%1»").arg(printer.outputFileName());
}

// A PDF printer may finish "successfully" without a usable file; the file itself is the proof.
bool OutputFileWritten(const QPrinter& printer) {
  if (printer.outputFileName().isEmpty()) return true;
  const QFileInfo file(printer.outputFileName());
  return file.isFile() && file.size() > 0;
}

}  // namespace

ReportPage::ReportPage() {
  for (const ReportLabel& label : report_layout::Labels()) {
    captions_.emplace(label.name, QString::fromUtf8(label.text));
  }
}

bool ReportPage::SetCaption(std::string_view name, const QString& text) {
  const auto found = captions_.find(name);
  if (found == captions_.end()) return false;
  found->second = text;
  return true;
}

QString ReportPage::Caption(std::string_view name) const {
  const auto found = captions_.find(name);
  return found == captions_.end() ? QString() : found->second;
}

bool ReportPage::Print(QPrinter& printer, QString* error) const {
  ApplyReportPageSetup(printer);
  QPainter painter;
  if (!painter.begin(&printer)) {
    SetError(error, QStringLiteral("не удалось начать печать на %1").arg(OutputName(printer)));
    return false;
  }
  RenderReportPage(*this, painter, QDate::currentDate());
  const bool ended = painter.end();
  if (!ended || printer.printerState() == QPrinter::Error) {
    SetError(error, QStringLiteral("ошибка печати на %1").arg(OutputName(printer)));
    return false;
  }
  if (!OutputFileWritten(printer)) {
    SetError(error, QStringLiteral("файл %1 не записан").arg(OutputName(printer)));
    return false;
  }
  return true;
}
