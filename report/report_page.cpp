/*
 * Keeps the current caption of each label in a map filled from the layout, and hands the page to
 * the renderer when it is printed. Captions can be replaced but not added: a name outside the
 * layout is refused.
 */
#include "report/report_page.h"

#include <QDate>
#include <QPainter>
#include <QPrinter>

#include "report/page_renderer.h"
#include "report/print_outcome.h"
#include "report/printer_setup.h"
#include "report/report_layout.h"

ReportPage::ReportPage() {
  for (const ReportLabel& label : report_layout::Labels()) {
    // The key views the label's own name, so the layout's labels must outlive the page.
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
  if (!BeginPrint(painter, printer, error)) return false;
  RenderReportPage(*this, painter, QDate::currentDate());
  return EndPrint(painter, printer, error);
}
