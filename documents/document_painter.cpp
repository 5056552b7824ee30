/*
 * Paints the sheets of the page model on a paged Qt device, either a printer or a PDF built in
 * memory. PaintDocument turns millimetres into device dots and shares one set of fonts among all
 * pages. It sets the page layout only from the second sheet on, so PrintDocument and DocumentPdf
 * set the first sheet's layout before their painter begins, and a new caller must do the same.
 */
#include "documents/document_painter.h"

#include <map>
#include <utility>

#include <QBuffer>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>

#include "documents/text_metrics.h"
#include "report/print_outcome.h"

namespace {

constexpr double kMmPerInch = 25.4;
constexpr double kThinRuleMm = 0.18;
constexpr double kThickRuleMm = 0.5;
const QColor kHeaderShade(232, 232, 232);
const QColor kRefusedShade(255, 226, 226);

QPageLayout LayoutOf(const DocumentSheet& sheet) {
  return QPageLayout(QPageSize(QPageSize::A4),
                     sheet.Landscape() ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF(0, 0, 0, 0),
                     QPageLayout::Millimeter);
}

// The fonts and their metrics on the device, made once a face.
class DeviceFaces {
 public:
  explicit DeviceFaces(QPaintDevice* device) : device_(device) {}
  const std::pair<QFont, QFontMetricsF>& Of(const TypeFace& face) {
    const auto key = std::make_pair(face.points, face.bold);
    auto found = faces_.find(key);
    if (found == faces_.end()) {
      const QFont font = DocumentFont(face);
      found = faces_.emplace(key, std::make_pair(font, QFontMetricsF(font, device_))).first;
    }
    // The reference stays valid while further faces are added, as a std::map does not move its
    // elements.
    return found->second;
  }

 private:
  QPaintDevice* device_;
  std::map<std::pair<double, bool>, std::pair<QFont, QFontMetricsF>> faces_;
};

// Shades go first, then rules, then texts, so that the shading covers neither lines nor letters.
void PaintSheet(const DocumentSheet& sheet, QPainter& painter, double dotsPerMm, DeviceFaces& faces) {
  const auto at = [dotsPerMm](const RectMm& box) {
    return QRectF(box.left * dotsPerMm, box.top * dotsPerMm, box.width * dotsPerMm, box.height * dotsPerMm);
  };
  for (const PageShade& shade : sheet.shades) {
    painter.fillRect(at(shade.box), shade.shade == Shade::Header ? kHeaderShade : kRefusedShade);
  }
  for (const PageRule& rule : sheet.rules) {
    // The pen's width is in dots like the coordinates. The square cap carries a line half its
    // width past its ends, which closes the corners of a box.
    painter.setPen(QPen(Qt::black, (rule.thick ? kThickRuleMm : kThinRuleMm) * dotsPerMm, Qt::SolidLine,
                        Qt::SquareCap));
    painter.drawLine(QPointF(rule.x1 * dotsPerMm, rule.y1 * dotsPerMm), QPointF(rule.x2 * dotsPerMm, rule.y2 * dotsPerMm));
  }
  painter.setPen(Qt::black);
  // Remembers the face last set, so a run of texts in one face sets the font once.
  const TypeFace* current = nullptr;
  for (const PageText& text : sheet.texts) {
    const auto& [font, metrics] = faces.Of(text.face);
    if (current == nullptr || !(*current == text.face)) painter.setFont(font);
    current = &text.face;
    const QRectF box = at(text.box);
    const double height = metrics.lineSpacing() * static_cast<double>(text.lines.size());
    // drawText takes the baseline, hence the ascent. Two lines of 30 dots in a box of 100 start 20
    // below its top; lines higher than the box start at the top.
    double y = box.top() + (text.middle ? std::max(0.0, (box.height() - height) / 2) : 0.0) + metrics.ascent();
    for (const std::string& line : text.lines) {
      const QString shown = QString::fromStdString(line);
      const double width = metrics.horizontalAdvance(shown);
      double x = box.left();
      if (text.align == TextAlign::Right) x = box.right() - width;
      if (text.align == TextAlign::Centre) x = box.left() + (box.width() - width) / 2;
      painter.drawText(QPointF(x, y), shown);
      y += metrics.lineSpacing();
    }
  }
}

}  // namespace

void PaintDocument(const DocumentPages& pages, QPagedPaintDevice& device, QPainter& painter) {
  // At 254 dots per inch this gives 10 dots per mm; the one scale serves both directions.
  const double dotsPerMm = device.logicalDpiX() / kMmPerInch;
  DeviceFaces faces(&device);
  for (std::size_t i = 0; i < pages.sheets.size(); ++i) {
    if (i > 0) {
      // The layout applies to pages begun after it, so it is set before newPage.
      device.setPageLayout(LayoutOf(pages.sheets[i]));
      device.newPage();
    }
    PaintSheet(pages.sheets[i], painter, dotsPerMm, faces);
  }
}

bool PrintDocument(const DocumentPages& pages, QPrinter& printer, QString* error) {
  // Puts the origin at the paper's corner instead of the printable area's, as the model measures
  // from the sheet's edge.
  printer.setFullPage(true);
  if (!pages.sheets.empty()) printer.setPageLayout(LayoutOf(pages.sheets.front()));
  QPainter painter;
  if (!BeginPrint(painter, printer, error)) return false;
  PaintDocument(pages, printer, painter);
  return EndPrint(painter, printer, error);
}

QByteArray DocumentPdf(const DocumentPages& pages, const QString& title) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  {
    // The inner scope ends the painter and destroys the writer before bytes is returned, so the
    // PDF is complete by then.
    QPdfWriter writer(&buffer);
    writer.setResolution(kDocumentDpi);
    writer.setTitle(title);
    writer.setCreator(QStringLiteral("Лавиор"));
    if (!pages.sheets.empty()) writer.setPageLayout(LayoutOf(pages.sheets.front()));
    QPainter painter(&writer);
    PaintDocument(pages, writer, painter);
    painter.end();
  }
  return bytes;
}
