/*
 * Paints the icon from back to front: tile, cover, wool, pipe, then outlines. Each layer is a full
 * disc about the same centre, and the next, smaller one hides its middle, so what remains visible
 * is a ring; changing the order would bury the inner parts. Sizes are fractions of the side, so
 * one set of constants serves every icon size.
 */
#include "app_icon.h"

#include <QConicalGradient>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QRandomGenerator>

#include <algorithm>

namespace {

// Radii as parts of the icon's side.
constexpr double kCoverOuter = 0.44;
// The gap to kCoverOuter is the visible metal ring: 0.035 of the side, about 9 pixels at 256.
constexpr double kCoverInner = 0.405;
constexpr double kPipeOuter = 0.2;
constexpr double kPipeInner = 0.145;
constexpr double kTileRounding = 0.2;
constexpr int kFibreDetailFrom = 48;  // below this the fibres only blur the layer

void PaintTile(QPainter* painter, double side, IconCorners corners) {
  QLinearGradient slate(0, 0, 0, side);
  slate.setColorAt(0.0, QColor(78, 98, 120));
  slate.setColorAt(1.0, QColor(36, 48, 62));
  const QRectF tile(0, 0, side, side);
  if (corners == IconCorners::Square) {
    painter->fillRect(tile, slate);
    return;
  }
  QPainterPath rounded;
  rounded.addRoundedRect(tile, side * kTileRounding, side * kTileRounding);
  painter->fillPath(rounded, slate);
}

// Sets the pen each time, since the fibres leave a coloured one behind that would otherwise edge
// the next disc.
void PaintDisc(QPainter* painter, QPointF centre, double radius, const QBrush& brush) {
  painter->setPen(Qt::NoPen);
  painter->setBrush(brush);
  painter->drawEllipse(centre, radius, radius);
}

void PaintCover(QPainter* painter, QPointF centre, double side) {
  // Brushed metal: a conical sweep of light and dark greys.
  QConicalGradient metal(centre, 135);
  // The first and last stops share one colour, so the sweep closes without a seam.
  metal.setColorAt(0.0, QColor(236, 238, 240));
  metal.setColorAt(0.25, QColor(150, 156, 162));
  metal.setColorAt(0.5, QColor(210, 214, 218));
  metal.setColorAt(0.75, QColor(120, 126, 134));
  metal.setColorAt(1.0, QColor(236, 238, 240));
  PaintDisc(painter, centre, side * kCoverOuter, metal);
}

void PaintWool(QPainter* painter, QPointF centre, double side) {
  QRadialGradient wool(centre, side * kCoverInner);
  // The pipe covers the wool up to 0.2 / 0.405, about 0.49 of this radius, so the fade starts just
  // under the pipe's edge.
  wool.setColorAt(0.45, QColor(250, 196, 80));
  wool.setColorAt(1.0, QColor(228, 128, 36));
  PaintDisc(painter, centre, side * kCoverInner, wool);
  if (side < kFibreDetailFrom) return;
  // Wavy fibres running round the pipe, as in a wound mat.
  QRandomGenerator random(4101);
  // The count grows with the icon: 230 fibres at 256 pixels. The generator's fixed seed makes each
  // run paint the same picture, and adding or reordering random draws changes it.
  const int fibres = static_cast<int>(side * 0.9);
  for (int i = 0; i < fibres; ++i) {
    // Radii stay between 10% and 90% of the wool's thickness, from 0.2205 to 0.3845 of the side,
    // clear of both edges.
    const double radius =
        side * (kPipeOuter + (kCoverInner - kPipeOuter) * (0.1 + 0.8 * random.generateDouble()));
    const double start = random.generateDouble() * 360.0;
    const double sweep = 20.0 + random.generateDouble() * 40.0;
    const QRectF ring(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
    // bounded(3) gives 0, 1 or 2, so about two fibres in three are dark.
    const bool dark = random.bounded(3) != 0;
    painter->setPen(QPen(dark ? QColor(170, 80, 10, 110) : QColor(255, 236, 170, 120), side / 160.0));
    painter->setBrush(Qt::NoBrush);
    // drawArc counts in sixteenths of a degree: a sweep of 20 degrees is passed as 320.
    painter->drawArc(ring, static_cast<int>(start * 16), static_cast<int>(sweep * 16));
  }
}

void PaintPipe(QPainter* painter, QPointF centre, double side) {
  // The gradient's centre is moved up and left, which puts the highlight on that side.
  QRadialGradient steel(centre - QPointF(side * 0.05, side * 0.05), side * kPipeOuter * 1.2);
  steel.setColorAt(0.0, QColor(150, 156, 164));
  steel.setColorAt(1.0, QColor(58, 62, 70));
  PaintDisc(painter, centre, side * kPipeOuter, steel);
  // The hot medium inside the pipe.
  QRadialGradient heat(centre, side * kPipeInner);
  heat.setColorAt(0.0, QColor(255, 120, 40));
  heat.setColorAt(1.0, QColor(150, 24, 12));
  PaintDisc(painter, centre, side * kPipeInner, heat);
}

void PaintOutlines(QPainter* painter, QPointF centre, double side) {
  painter->setBrush(Qt::NoBrush);
  // At 32 pixels side / 64 would be half a pixel, so the line is held at one.
  painter->setPen(QPen(QColor(30, 34, 40, 160), std::max(1.0, side / 64.0)));
  for (const double radius : {kCoverOuter, kCoverInner, kPipeOuter}) {
    painter->drawEllipse(centre, side * radius, side * radius);
  }
}

}  // namespace

QImage PaintAppIcon(int side, IconCorners corners) {
  QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
  // A new QImage has undefined pixels, and a rounded tile leaves its corners unpainted.
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  const double size = side;
  const QPointF centre(size / 2.0, size / 2.0);
  PaintTile(&painter, size, corners);
  PaintCover(&painter, centre, size);
  PaintWool(&painter, centre, size);
  PaintPipe(&painter, centre, size);
  PaintOutlines(&painter, centre, size);
  painter.end();
  return image.convertToFormat(QImage::Format_ARGB32);
}
