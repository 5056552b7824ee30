#include "cooling_tower.h"

#include <algorithm>
#include <cmath>

#include "pixel_blend.h"
#include "value_noise.h"

namespace {

// The waist sits at this part of the height and is this part of the base width.
constexpr double kWaistAt = 0.78;
constexpr double kWaistWidth = 0.55;
const QColor kConcreteLit(214, 214, 210);
const QColor kConcreteShade(78, 86, 102);
constexpr quint32 kStainSeed = 3301;

// Half-width at `rise` pixels above the base: a hyperbola through the base and the waist.
double HalfWidthAt(const TowerShape& tower, double rise) {
  const double waist = tower.baseHalfWidth * kWaistWidth;
  const double waistRise = tower.height * kWaistAt;
  const double ratio = tower.baseHalfWidth / waist;
  const double curvature = waistRise / std::sqrt(ratio * ratio - 1.0);
  const double offset = (rise - waistRise) / curvature;
  return waist * std::sqrt(1.0 + offset * offset);
}

}  // namespace

double TowerTopHalfWidth(const TowerShape& tower) {
  return HalfWidthAt(tower, tower.height);
}

void PaintCoolingTower(QImage* image, const TowerShape& tower) {
  const ValueNoise stains(kStainSeed);
  const int top = static_cast<int>(std::floor(tower.baseY - tower.height));
  const int bottom = static_cast<int>(std::ceil(tower.baseY));
  for (int y = top; y < bottom; ++y) {
    const double rise = tower.baseY - (y + 0.5);
    const double halfWidth = HalfWidthAt(tower, rise);
    // The top rows get part coverage so that the rim is smooth.
    const double rowCover = Clamp01(y + 1.0 - (tower.baseY - tower.height));
    const int left = static_cast<int>(std::floor(tower.centreX - halfWidth));
    const int right = static_cast<int>(std::ceil(tower.centreX + halfWidth));
    for (int x = left; x <= right; ++x) {
      const double across = (x + 0.5 - tower.centreX) / halfWidth;
      const double cover = Clamp01(halfWidth - std::abs(x + 0.5 - tower.centreX) + 0.5) * rowCover;
      if (cover <= 0.0) continue;
      const double facing = std::sqrt(std::max(0.0, 1.0 - across * across));
      const double light = Clamp01(-0.75 * across + 0.55 * facing);
      QColor concrete = MixColours(kConcreteShade, kConcreteLit, light);
      // Rain streaks running down the shell, and a darker band under the rim.
      const double streak = stains.Fractal((x - tower.centreX) / 1.5, y / 60.0, 2) - 0.5;
      const double rimShade = SmoothStep(tower.height - 8.0, tower.height, rise) * 0.25;
      concrete = MixColours(concrete, QColor(40, 44, 52), Clamp01(streak * 0.2 + rimShade));
      BlendPixel(image, x, y, MixColours(concrete, tower.air, tower.haze), cover);
    }
  }
}
