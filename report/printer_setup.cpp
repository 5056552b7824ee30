#include "report/printer_setup.h"

#include <QDir>
#include <QFileInfo>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QStandardPaths>
#include <QString>

#include "report/report_layout.h"

QPageLayout ReportPageLayout() {
  using namespace report_layout;
  const QMarginsF margins(kMarginLeftMm, kMarginTopMm, kMarginRightMm, kMarginBottomMm);
  return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, margins, QPageLayout::Millimeter);
}

void ApplyReportPageSetup(QPrinter& printer) {
  printer.setDocName(QStringLiteral("Лавиор"));
  printer.setCreator(QStringLiteral("Лавиор"));
  printer.setPageLayout(ReportPageLayout());
  // Qt rounds margins to whole points; with the full page the painter's origin is the sheet's
  // corner and the renderer places every label itself. (A new page layout would reset it.)
  printer.setFullPage(true);
  printer.setCopyCount(1);
  printer.setDuplex(QPrinter::DuplexNone);
  printer.setPrintRange(QPrinter::AllPages);
  printer.setFromTo(0, 0);
  printer.setPaperSource(QPrinter::Auto);
}

QString DefaultPrintFolder() {
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  return !documents.isEmpty() && QFileInfo(documents).isDir() ? documents : QDir::homePath();
}
