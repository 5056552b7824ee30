/*
 * Colour arithmetic on single pixels, with results clamped to the channel range 0..255 and points
 * outside the image ignored. The writing functions view rows as QRgb, so they need a 32-bit image
 * such as Format_RGB32.
 */
#include "pixel_blend.h"

#include <QRandomGenerator>

#include <algorithm>
#include <cmath>

double Clamp01(double x) {
  return std::clamp(x, 0.0, 1.0);
}

// The edges must differ, but may come in falling order: SmoothStep(1.0, 0.5, x) is 0 at x = 1 and
// rises to 1 at x = 0.5.
double SmoothStep(double edge0, double edge1, double x) {
  const double t = Clamp01((x - edge0) / (edge1 - edge0));
  return t * t * (3.0 - 2.0 * t);
}

QColor MixColours(const QColor& from, const QColor& to, double t) {
  t = Clamp01(t);
  return QColor::fromRgbF(static_cast<float>(from.redF() + (to.redF() - from.redF()) * t),
                          static_cast<float>(from.greenF() + (to.greenF() - from.greenF()) * t),
                          static_cast<float>(from.blueF() + (to.blueF() - from.blueF()) * t));
}

namespace {

int ToChannel(double value) {
  return static_cast<int>(std::lround(std::clamp(value, 0.0, 255.0)));
}

bool Inside(const QImage& image, int x, int y) {
  return x >= 0 && y >= 0 && x < image.width() && y < image.height();
}

QRgb* PixelAt(QImage* image, int x, int y) {
  return reinterpret_cast<QRgb*>(image->scanLine(y)) + x;
}

}  // namespace

void BlendPixel(QImage* image, int x, int y, const QColor& colour, double opacity) {
  if (!Inside(*image, x, y) || opacity <= 0.0) return;
  opacity = std::min(opacity, 1.0);
  QRgb* pixel = PixelAt(image, x, y);
  // Moves each channel part of the way to the new colour: 100 under 200 at opacity 0.25 becomes
  // 125.
  const auto mix = [opacity](int under, int over) { return ToChannel(under + (over - under) * opacity); };
  *pixel = qRgb(mix(qRed(*pixel), colour.red()), mix(qGreen(*pixel), colour.green()),
                mix(qBlue(*pixel), colour.blue()));
}

void ShiftBrightness(QImage* image, int x, int y, double shift) {
  if (!Inside(*image, x, y)) return;
  QRgb* pixel = PixelAt(image, x, y);
  *pixel = qRgb(ToChannel(qRed(*pixel) + shift), ToChannel(qGreen(*pixel) + shift),
                ToChannel(qBlue(*pixel) + shift));
}

void AddGrain(QImage* image, quint32 seed, double amplitude) {
  QRandomGenerator random(seed);
  for (int y = 0; y < image->height(); ++y) {
    for (int x = 0; x < image->width(); ++x) {
      // Maps 0..1 to -amplitude..amplitude. One number is drawn per pixel, row by row, so the seed
      // and the image width together fix the pattern.
      ShiftBrightness(image, x, y, (random.generateDouble() * 2.0 - 1.0) * amplitude);
    }
  }
}

double Luma(QRgb pixel) {
  return 0.299 * qRed(pixel) + 0.587 * qGreen(pixel) + 0.114 * qBlue(pixel);
}
