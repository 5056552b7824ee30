#pragma once

#include <QImage>
#include <QPointF>

#include "value_noise.h"

// The shape of a plume of steam rising from an outlet and bent over by the wind.
struct PlumeShape {
  QPointF outlet;       // centre of the outlet
  double outletRadius;  // the plume's half-width where it leaves the outlet
  double rise;          // how high the plume climbs above the outlet
  double drift;         // how far the wind carries its top to the right (negative: to the left)
  double topRadius;     // half-width at the top
  double opacity;       // of the densest steam, 0..1
  quint32 seed;
};

// Paints the plume as a cluster of round, soft-edged, semi-transparent puffs, each shaded as a ball
// lit from the upper left; `wisps` frays their edges.
void PaintSteamPlume(QImage* image, const PlumeShape& shape, const ValueNoise& wisps);
