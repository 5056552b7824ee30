#include "report/page_renderer.h"

#include <QDate>
#include <QFont>
#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <QTextLayout>
#include <algorithm>
#include <cmath>

#include "report/report_layout.h"
#include "report/report_page.h"

namespace {

using namespace report_layout;

constexpr double kPointsPerInch = 72.0;

// The printable area in units: the sheet less its margins.
QRectF PrintableArea() {
  return QRectF(
      QPointF(kMarginLeftMm, kMarginTopMm) / kMillimetresPerUnit,
      QPointF(kSheetWidthMm - kMarginRightMm, kSheetHeightMm - kMarginBottomMm) / kMillimetresPerUnit);
}

// The page was drawn on a 96-dpi canvas, where a font of p points is round(p * 96 / 72) whole
// pixels high (10 pt: 13 px, 11 pt: 15 px), and its captions were fitted to their boxes at those
// sizes: the supply-temperature caption of the channel report fits its 377-unit box only so.
// Text is laid out in units at those sizes, so it wraps alike on every device.
int DesignPixelSize(int pointSize) {
  return static_cast<int>(std::lround(pointSize * kUnitsPerInch / kPointsPerInch));
}


// Lines of a label stand one cell apart, the cell being the ascent and descent of the font at
// its nominal size, each rounded up to whole units: Arial 10 pt gives 13 + 3 = 16 units, the
// spacing of the object block and of the two-line captions.
double LineStep(const ReportLabel& label, const QFontMetricsF& metrics) {
  constexpr double kSlack = 1e-6;
  const double nominal = label.pointSize * kUnitsPerInch / kPointsPerInch / DesignPixelSize(label.pointSize);
  return std::ceil(metrics.ascent() * nominal - kSlack) + std::ceil(metrics.descent() * nominal - kSlack);
}

// Captions may hold line breaks (the mode titles do); the layout engine wants separators.
QString WithLineSeparators(QString text) {
  text.replace(QLatin1Char('\n'), QChar::LineSeparator);
  return text;
}

// Draws one label in units, its first line's cell starting at the label's top.
void PaintLabel(QPainter& painter, const ReportLabel& label, const QString& caption) {
  const QFont font = LabelFont(label);
  QTextLayout layout(WithLineSeparators(caption), font);
  QTextOption option(Qt::AlignLeft);
  option.setWrapMode(label.autoSize ? QTextOption::NoWrap : QTextOption::WordWrap);
  option.setUseDesignMetrics(true);
  layout.setTextOption(option);

  const double lineWidth = label.autoSize ? kSheetWidthMm / kMillimetresPerUnit : label.width;
  const double step = LineStep(label, QFontMetricsF(font));
  double textWidth = 0.0;
  int lineCount = 0;
  layout.beginLayout();
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    line.setLineWidth(lineWidth);
    line.setPosition(QPointF(0.0, lineCount * step));
    textWidth = std::max(textWidth, line.naturalTextWidth());
    ++lineCount;
  }
  layout.endLayout();

  // A fixed box keeps its size and lets longer text run over; an autosized label is as wide
  // as its text.
  const QPointF origin(label.left, label.top);
  const double width = label.autoSize ? textWidth : label.width;
  const double height = std::max<double>(label.height, label.autoSize ? lineCount * step : 0.0);
  painter.fillRect(QRectF(origin, QSizeF(width, height)), Qt::white);
  painter.setPen(Qt::black);
  layout.draw(&painter, origin);
}

QString LabelText(const ReportPage& page, const ReportLabel& label, const QDate& printDate) {
  return label.role == LabelRole::PrintDate ? printDate.toString(QString::fromLatin1(kDateFormat))
                                            : page.Caption(label.name);
}

}  // namespace

QFont LabelFont(const ReportLabel& label) {
  QFont font(QString::fromUtf8(label.fontFamily));
  font.setPixelSize(DesignPixelSize(label.pointSize));
  font.setBold(label.bold);
  font.setUnderline(label.underline);
  // Plain advance widths: no kerning, no hinting.
  font.setKerning(false);
  font.setHintingPreference(QFont::PreferNoHinting);
  return font;
}

void RenderReportPage(const ReportPage& page, QPainter& painter, const QDate& printDate) {
  const QPaintDevice& device = *painter.device();
  painter.save();
  painter.scale(device.logicalDpiX() / kUnitsPerInch, device.logicalDpiY() / kUnitsPerInch);
  painter.setClipRect(PrintableArea());
  for (const ReportLabel& label : Labels()) {
    PaintLabel(painter, label, LabelText(page, label, printDate));
  }
  painter.restore();
}
