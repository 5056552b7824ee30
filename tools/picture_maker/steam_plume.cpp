#include "steam_plume.h"

#include <QColor>
#include <QRandomGenerator>

#include <algorithm>
#include <cmath>
#include <vector>

#include "pixel_blend.h"

namespace {

struct Puff {
  QPointF centre;
  double radius;
  double opacity;
  double tone;   // 1 for fresh white steam, less for the denser, greyer steam low in the plume
  double depth;  // drawing order: nearer puffs last
};

// Sunlight from the upper left and in front; the shaded side takes the sky's blue.
constexpr double kLightX = -0.52;
constexpr double kLightY = -0.62;
constexpr double kLightZ = 0.59;
constexpr double kAmbient = 0.2;
const QColor kSunlit(255, 253, 248);
const QColor kShade(100, 116, 146);

// Puffs per step up the plume, and the step as a part of the local half-width.
constexpr int kPuffsPerStep = 5;
constexpr double kStep = 0.32;

std::vector<Puff> ScatterPuffs(const PlumeShape& shape) {
  QRandomGenerator random(shape.seed);
  std::vector<Puff> puffs;
  double t = 0.0;
  while (t <= 1.0) {
    // The wind bends the plume more the higher it gets; it widens fast at first, then slower.
    const double halfWidth = shape.outletRadius + (shape.topRadius - shape.outletRadius) * std::pow(t, 0.7);
    const QPointF axis(shape.outlet.x() + shape.drift * std::pow(t, 1.6), shape.outlet.y() - shape.rise * t);
    for (int i = 0; i < kPuffsPerStep; ++i) {
      const double across = (random.generateDouble() * 2.0 - 1.0) * 0.7;
      const double along = (random.generateDouble() * 2.0 - 1.0) * 0.35;
      const double size = 0.26 + 0.5 * random.generateDouble();
      puffs.push_back({axis + QPointF(across * halfWidth, along * halfWidth),
                       halfWidth * size * (1.0 - 0.35 * std::abs(across)),
                       shape.opacity * (1.0 - 0.5 * t * t), 0.82 + 0.18 * t, random.generateDouble()});
    }
    t += kStep * halfWidth / shape.rise;
  }
  std::sort(puffs.begin(), puffs.end(), [](const Puff& a, const Puff& b) { return a.depth < b.depth; });
  return puffs;
}

QColor ShadePuff(double normalX, double normalY, double normalZ, double tone) {
  const double light = std::max(0.0, normalX * kLightX + normalY * kLightY + normalZ * kLightZ);
  const QColor lit = MixColours(kShade, kSunlit, kAmbient + (1.0 - kAmbient) * light);
  return MixColours(kShade, lit, tone);
}

void PaintPuff(QImage* image, const Puff& puff, const ValueNoise& wisps) {
  const int left = static_cast<int>(std::floor(puff.centre.x() - puff.radius));
  const int right = static_cast<int>(std::ceil(puff.centre.x() + puff.radius));
  const int top = static_cast<int>(std::floor(puff.centre.y() - puff.radius));
  const int bottom = static_cast<int>(std::ceil(puff.centre.y() + puff.radius));
  for (int y = top; y <= bottom; ++y) {
    for (int x = left; x <= right; ++x) {
      const double dx = (x + 0.5 - puff.centre.x()) / puff.radius;
      const double dy = (y + 0.5 - puff.centre.y()) / puff.radius;
      const double distance = std::sqrt(dx * dx + dy * dy);
      if (distance >= 1.0) continue;
      const double fray = wisps.Fractal(x / 7.0, y / 7.0, 3);
      const double edge = SmoothStep(1.0, 0.45 + 0.4 * fray, distance);
      const QColor colour = ShadePuff(dx, dy, std::sqrt(1.0 - distance * distance), puff.tone);
      BlendPixel(image, x, y, colour, puff.opacity * edge);
    }
  }
}

}  // namespace

void PaintSteamPlume(QImage* image, const PlumeShape& shape, const ValueNoise& wisps) {
  for (const Puff& puff : ScatterPuffs(shape)) PaintPuff(image, puff, wisps);
}
