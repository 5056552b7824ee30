/*
 * Paints a small round lamp, lit or unlit, on a given ground colour. Both states run through the
 * same drawing code and differ only in the LampLook chosen; the glow is painted first so that the
 * glass covers its middle.
 */
#include "lamp_pictures.h"

#include <QPainter>
#include <QRadialGradient>

namespace {

constexpr int kSide = 17;
const QPointF kCentre(kSide / 2.0, kSide / 2.0);
// With half the rim the lamp reaches 7.15 of the 8.5 pixels to the picture's edge; the glow shows
// in what is left.
constexpr double kGlassRadius = 6.6;
constexpr double kRimWidth = 1.1;

struct GradientStop {
  double at;
  QColor colour;
};

struct LampLook {
  // Positions run from 0 at the highlight to 1 at the rim, and all four entries are used.
  GradientStop glass[4];
  QColor rim;
  QColor glow;  // light thrown on the ground around the lamp; transparent when unlit
  QColor sparkle;
};

const LampLook kUnlit = {
    {{0.0, QColor(150, 52, 44)},
     {0.35, QColor(112, 22, 18)},
     {0.75, QColor(78, 8, 6)},
     {1.0, QColor(58, 4, 3)}},
    QColor(40, 16, 14),
    QColor(0, 0, 0, 0),
    QColor(255, 255, 255, 70),
};

const LampLook kLit = {
    {{0.0, QColor(255, 252, 190)},
     {0.3, QColor(255, 222, 60)},
     {0.65, QColor(250, 90, 24)},
     {1.0, QColor(210, 16, 10)}},
    QColor(120, 14, 8),
    QColor(255, 70, 20, 90),
    QColor(255, 255, 255, 200),
};

void PaintGlow(QPainter* painter, const QColor& glow) {
  if (glow.alpha() == 0) return;
  QRadialGradient halo(kCentre, kSide / 2.0);
  // Full strength up to 5.1 pixels, then fading to nothing at 8.5. The end stop keeps the same
  // colour with zero alpha, so only the strength changes.
  halo.setColorAt(0.6, glow);
  halo.setColorAt(1.0, QColor(glow.red(), glow.green(), glow.blue(), 0));
  painter->setPen(Qt::NoPen);
  painter->setBrush(halo);
  painter->drawEllipse(kCentre, kSide / 2.0, kSide / 2.0);
}

void PaintGlass(QPainter* painter, const LampLook& look) {
  // Light falls from the upper left, as on the title picture and the buttons.
  QRadialGradient glass(kCentre, kGlassRadius, kCentre - QPointF(1.2, 1.2));
  for (const GradientStop& stop : look.glass) glass.setColorAt(stop.at, stop.colour);
  painter->setPen(QPen(look.rim, kRimWidth));
  painter->setBrush(glass);
  painter->drawEllipse(kCentre, kGlassRadius, kGlassRadius);
  painter->setPen(Qt::NoPen);
  painter->setBrush(look.sparkle);
  painter->drawEllipse(kCentre - QPointF(2.4, 2.4), 1.5, 1.3);
}

}  // namespace

QImage PaintLamp(LampState state, const QColor& ground) {
  const LampLook& look = state == LampState::Lit ? kLit : kUnlit;
  QImage image(kSide, kSide, QImage::Format_RGB32);
  // The format has no transparency, so the caller's ground colour is part of the picture and must
  // match where it is shown.
  image.fill(ground);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  PaintGlow(&painter, look.glow);
  PaintGlass(&painter, look);
  return image;
}
