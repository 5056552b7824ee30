#include "report/text_printer.h"

#include <algorithm>
#include <cmath>

#include <QAbstractTextDocumentLayout>
#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>
#include <QString>
#include <QTextBlock>
#include <QTextDocument>

#include "report/print_outcome.h"
#include "report/printer_setup.h"

namespace {

void SetError(QString* error, const QString& text) {
  if (error != nullptr) *error = text;
}

// The sheets the document's text takes, up to its last line that is not blank: a trailing
// empty line laid out on a sheet of its own would print a sheet with nothing but its number.
int SheetsWithText(const QTextDocument& document, double sheetHeight) {
  for (QTextBlock block = document.lastBlock(); block.isValid(); block = block.previous()) {
    if (block.text().trimmed().isEmpty()) continue;
    const double bottom = document.documentLayout()->blockBoundingRect(block).bottom();
    return std::max(1, static_cast<int>(std::ceil(bottom / sheetHeight - 1e-9)));
  }
  return 1;
}

}  // namespace

bool PrintPlainText(QPrinter& printer, const QString& text, const QFont& font, const QString& sheetCaption,
                    QString* error) {
  ApplyReportPageSetup(printer);
  // The text flows inside the margins, so the painter starts at the margin's corner.
  printer.setFullPage(false);

  QTextDocument document;
  document.documentLayout()->setPaintDevice(&printer);  // fonts measured as they will print
  document.setDefaultFont(font);
  document.setDocumentMargin(0);
  document.setPlainText(text);

  const QRectF area = printer.pageRect(QPrinter::DevicePixel);
  const QFontMetricsF metrics(font, &printer);
  const double footerHeight = 2 * metrics.lineSpacing();
  const QSizeF body(area.width(), area.height() - footerHeight);
  document.setPageSize(body);
  const int pageCount = SheetsWithText(document, body.height());

  QPainter painter;
  if (!BeginPrint(painter, printer, error)) return false;
  for (int page = 0; page < pageCount; ++page) {
    if (page > 0 && !printer.newPage()) {
      painter.end();
      SetError(error, QStringLiteral("не удалось начать лист %1").arg(page + 1));
      return false;
    }
    const double top = page * body.height();
    painter.save();
    painter.translate(0, -top);
    // The clip stays a pixel inside the sheet's body: a line starting at the body's bottom edge
    // belongs to the next sheet and would otherwise be put (clipped, yet as text) on this one.
    document.drawContents(&painter, QRectF(0, top + 1, body.width(), body.height() - 2));
    painter.restore();
    painter.setFont(QFont(font, &printer));
    const QRectF foot(0, area.height() - metrics.lineSpacing(), area.width(), metrics.lineSpacing());
    painter.drawText(foot, Qt::AlignLeft | Qt::AlignVCenter, sheetCaption);
    painter.drawText(foot, Qt::AlignRight | Qt::AlignVCenter,
                     QStringLiteral("%1 из %2").arg(page + 1).arg(pageCount));
  }
  return EndPrint(painter, printer, error);
}
