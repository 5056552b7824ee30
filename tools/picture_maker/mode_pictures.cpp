/*
 * Paints a mode's button in layers: a ground, the heading fitted to the space inside the margins,
 * and a raised edge on top. A table indexed by mode supplies the size, the kind of ground and the
 * ink, so a new look starts there. The heading is wrapped and measured at falling type sizes until
 * it fits, and only then drawn. Random details come from fixed seeds, one for each source of
 * noise, so changing a seed changes the picture.
 */
#include "mode_pictures.h"

#include <QFont>
#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <QRandomGenerator>
#include <QStringList>

#include <algorithm>
#include <array>

#include "engine/mode_titles.h"
#include "pixel_blend.h"
#include "value_noise.h"

namespace {

enum class Ground { Glow, Bubbles, Paper };

struct ModeLook {
  int width;
  int height;
  Ground ground;
  QColor ink;
};

// Index = mode. The left column (modes 3 and 1) glows, the right one (2 and 4) bubbles, mode 5
// sits between them.
const std::array<ModeLook, 6> kLooks = {{
    {0, 0, Ground::Glow, QColor()},
    {138, 105, Ground::Glow, QColor(48, 10, 0)},
    {139, 105, Ground::Bubbles, QColor(4, 26, 66)},
    {138, 105, Ground::Glow, QColor(48, 10, 0)},
    {138, 105, Ground::Bubbles, QColor(4, 26, 66)},
    {138, 105, Ground::Paper, QColor(58, 34, 12)},
}};

constexpr int kMargin = 7;
constexpr int kLargestType = 12;
constexpr int kSmallestType = 9;
constexpr int kBevel = 2;

void PaintGlowGround(QImage* image) {
  QPainter painter(image);
  QLinearGradient sweep(0, 0, image->width(), image->height());
  sweep.setColorAt(0.0, QColor(255, 226, 140));
  sweep.setColorAt(0.5, QColor(255, 170, 88));
  sweep.setColorAt(1.0, QColor(236, 96, 52));
  painter.fillRect(image->rect(), sweep);
  // The painter is closed before AddGrain writes straight into the image's pixels.
  painter.end();
  AddGrain(image, 2101, 2.5);
}

// The body is clear in the middle and whitens towards the rim, like a thin shell. The highlight
// sits up and to the left: its centre is about 0.57 of the radius away and its own radius is 0.22,
// so it ends at 0.79, inside the bubble.
void PaintBubble(QPainter* painter, QPointF centre, double radius) {
  QRadialGradient body(centre, radius);
  body.setColorAt(0.0, QColor(255, 255, 255, 0));
  body.setColorAt(0.75, QColor(255, 255, 255, 28));
  body.setColorAt(1.0, QColor(255, 255, 255, 90));
  painter->setPen(QPen(QColor(255, 255, 255, 120), 0.8));
  painter->setBrush(body);
  painter->drawEllipse(centre, radius, radius);
  painter->setPen(Qt::NoPen);
  painter->setBrush(QColor(255, 255, 255, 170));
  const double spot = radius * 0.22;
  painter->drawEllipse(centre - QPointF(radius * 0.4, radius * 0.4), spot, spot);
}

void PaintBubbleGround(QImage* image, quint32 seed) {
  QPainter painter(image);
  QLinearGradient water(0, 0, 0, image->height());
  water.setColorAt(0.0, QColor(178, 224, 250));
  water.setColorAt(1.0, QColor(92, 160, 222));
  painter.fillRect(image->rect(), water);
  painter.setRenderHint(QPainter::Antialiasing);
  QRandomGenerator random(seed);
  constexpr int kBubbles = 26;
  for (int i = 0; i < kBubbles; ++i) {
    const QPointF centre(random.bounded(image->width()), random.bounded(image->height()));
    // Mostly small bubbles, a few large ones.
    const double size = random.generateDouble();
    // Squaring a number from 0 to 1 favours small radii: 0.5 gives 2 + 11 * 0.25 = 4.75, while the
    // largest come close to 13.
    PaintBubble(&painter, centre, 2.0 + 11.0 * size * size);
  }
}

void PaintPaperGround(QImage* image) {
  const QColor beige(236, 222, 186);
  image->fill(beige);
  const ValueNoise mottle(2301);
  for (int y = 0; y < image->height(); ++y) {
    for (int x = 0; x < image->width(); ++x) {
      // Noise of 0..1 is centred on zero here, so the paper shifts by at most 9 levels either way.
      ShiftBrightness(image, x, y, (mottle.Fractal(x / 6.0, y / 6.0, 3) - 0.5) * 18.0);
    }
  }
  // Short fibres, some darker, some lighter than the paper.
  QPainter painter(image);
  painter.setRenderHint(QPainter::Antialiasing);
  QRandomGenerator random(2302);
  constexpr int kFibres = 90;
  for (int i = 0; i < kFibres; ++i) {
    const QPointF start(random.bounded(image->width()), random.bounded(image->height()));
    // A fibre runs from -8 to 7 pixels across and from -5 to 4 down, so it may point in any
    // direction.
    const QPointF end = start + QPointF(random.bounded(16) - 8, random.bounded(10) - 5);
    const bool dark = random.bounded(2) == 0;
    painter.setPen(QPen(dark ? QColor(150, 118, 70, 45) : QColor(255, 250, 235, 70), 0.7));
    painter.drawLine(start, end);
  }
  painter.end();
  AddGrain(image, 2303, 4.0);
}

void PaintBevel(QImage* image) {
  QPainter painter(image);
  const int right = image->width() - 1;
  const int bottom = image->height() - 1;
  // Each pass draws one ring a pixel further in and fainter: white goes from 150 to 100, black
  // from 110 to 70. The dark sides come second and so lie over the light ones where they meet at
  // the corners.
  for (int i = 0; i < kBevel; ++i) {
    painter.setPen(QColor(255, 255, 255, 150 - 50 * i));
    painter.drawLine(i, i, right - i, i);
    painter.drawLine(i, i, i, bottom - i);
    painter.setPen(QColor(0, 0, 0, 110 - 40 * i));
    painter.drawLine(i, bottom - i, right - i, bottom - i);
    painter.drawLine(right - i, i, right - i, bottom - i);
  }
}

QFont HeadingFont(int pixelSize) {
  QFont font(QStringLiteral("Liberation Sans"));
  // A size in pixels keeps the lettering independent of the screen's resolution setting, which a
  // size in points would follow.
  font.setPixelSize(pixelSize);
  font.setBold(true);
  font.setHintingPreference(QFont::PreferFullHinting);
  return font;
}

// A short preposition ("в", "с", "по", "на") never ends a line: it travels with the next word.
QStringList UnbreakableParts(const QString& paragraph) {
  constexpr int kLongestPreposition = 2;
  QStringList parts;
  QString pending;
  for (const QString& word : paragraph.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
    pending = pending.isEmpty() ? word : pending + QLatin1Char(' ') + word;
    // Short words pile up in pending until a longer one closes the part: "расчёт по воде" gives
    // "расчёт" and "по воде".
    if (word.size() > kLongestPreposition) {
      parts << pending;
      pending.clear();
    }
  }
  // A short word at the end of the paragraph has nothing to travel with and becomes a part of its
  // own.
  if (!pending.isEmpty()) parts << pending;
  return parts;
}

// The heading's own line breaks are kept; a line too wide for the picture is broken further
// between words.
QStringList WrapHeading(const QString& heading, const QFontMetrics& metrics, int width) {
  QStringList lines;
  for (const QString& paragraph : heading.split(QLatin1Char('\n'))) {
    QString line;
    for (const QString& word : UnbreakableParts(paragraph)) {
      const QString longer = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
      // The test for an empty line lets a part wider than the picture stand alone instead of
      // pushing out a blank line first; Fits then rejects that type size.
      if (!line.isEmpty() && metrics.horizontalAdvance(longer) > width) {
        lines << line;
        line = word;
      } else {
        line = longer;
      }
    }
    if (!line.isEmpty()) lines << line;
  }
  return lines;
}

bool Fits(const QStringList& lines, const QFontMetrics& metrics, QSize room) {
  for (const QString& line : lines) {
    if (metrics.horizontalAdvance(line) > room.width()) return false;
  }
  // The widths are checked again above because WrapHeading cannot split a single part that is too
  // wide.
  return lines.size() * metrics.lineSpacing() <= room.height();
}

void PaintHeading(QImage* image, const QString& heading, const QColor& ink) {
  const QSize room(image->width() - 2 * kMargin, image->height() - 2 * kMargin);
  int pixelSize = kLargestType;
  QStringList lines;
  // Larger type may need other line breaks, so the heading is wrapped anew at every size from 12
  // down to 9. A 138 x 105 picture leaves 124 x 91 for it.
  for (; pixelSize >= kSmallestType; --pixelSize) {
    lines = WrapHeading(heading, QFontMetrics(HeadingFont(pixelSize)), room.width());
    if (Fits(lines, QFontMetrics(HeadingFont(pixelSize)), room)) break;
  }
  // If no size fits, the loop ends at 8; this returns to 9, the size for which lines was last
  // wrapped.
  pixelSize = std::max(pixelSize, kSmallestType);
  QPainter painter(image);
  painter.setRenderHint(QPainter::TextAntialiasing);
  painter.setFont(HeadingFont(pixelSize));
  const QRect block(kMargin, kMargin, room.width(), room.height());
  const QString text = lines.join(QLatin1Char('\n'));
  // A faint light edge below and right of the letters lifts them off a busy ground.
  painter.setPen(QColor(255, 255, 255, 90));
  painter.drawText(block.translated(1, 1), Qt::AlignCenter, text);
  painter.setPen(ink);
  painter.drawText(block, Qt::AlignCenter, text);
}

}  // namespace

QImage PaintModePicture(int mode) {
  // The at call throws std::out_of_range for a mode beyond the table, and a negative mode turns
  // into a huge index and throws too.
  const ModeLook& look = kLooks.at(static_cast<size_t>(mode));
  // QImage leaves its pixels uninitialised, so each ground has to cover the whole picture.
  QImage image(look.width, look.height, QImage::Format_RGB32);
  switch (look.ground) {
    case Ground::Glow:
      PaintGlowGround(&image);
      break;
    case Ground::Bubbles:
      PaintBubbleGround(&image, 2200 + static_cast<quint32>(mode));
      break;
    case Ground::Paper:
      PaintPaperGround(&image);
      break;
  }
  PaintHeading(&image, QString::fromUtf8(ModeTitles.at(static_cast<size_t>(mode))), look.ink);
  // The bevel comes last, so neither the ground nor the lettering covers the edge.
  PaintBevel(&image);
  return image;
}
