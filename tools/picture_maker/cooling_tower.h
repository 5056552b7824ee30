#pragma once

#include <QColor>
#include <QImage>

// A hyperbolic concrete cooling tower standing on `baseY`.
struct TowerShape {
  double centreX;
  double baseY;
  double height;
  double baseHalfWidth;
  double haze;  // 0 for a near tower, up to 1 for one lost in the air
  QColor air;   // the colour of the air the haze takes
};

// Paints the tower shaded as a lit concrete shell (light from the upper left).
void PaintCoolingTower(QImage* image, const TowerShape& tower);

// The half-width of the tower's mouth, where its steam leaves it.
double TowerTopHalfWidth(const TowerShape& tower);
