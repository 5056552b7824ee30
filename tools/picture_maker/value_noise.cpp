/*
 * Fills a square table with seeded random numbers and blends the four nearest entries smoothly for
 * any point, with layers of finer detail on request.
 */
#include "value_noise.h"

#include <QRandomGenerator>

#include <cmath>

namespace {

double Fade(double t) {
  return t * t * (3.0 - 2.0 * t);
}

double Lerp(double a, double b, double t) {
  return a + (b - a) * t;
}

}  // namespace

ValueNoise::ValueNoise(quint32 seed) : lattice_(kPeriod * kPeriod) {
  QRandomGenerator random(seed);
  for (double& value : lattice_) value = random.generateDouble();
}

double ValueNoise::Lattice(int x, int y) const {
  // The remainder of a negative number is negative in C++, hence the added period: -1 becomes 255.
  const int wrappedX = ((x % kPeriod) + kPeriod) % kPeriod;
  const int wrappedY = ((y % kPeriod) + kPeriod) % kPeriod;
  return lattice_[static_cast<size_t>(wrappedY * kPeriod + wrappedX)];
}

double ValueNoise::At(double x, double y) const {
  // Rounding down, not towards zero, keeps negative points right: -0.25 lies in cell -1 at offset
  // 0.75.
  const double cellX = std::floor(x);
  const double cellY = std::floor(y);
  const int ix = static_cast<int>(cellX);
  const int iy = static_cast<int>(cellY);
  const double tx = Fade(x - cellX);
  const double ty = Fade(y - cellY);
  const double top = Lerp(Lattice(ix, iy), Lattice(ix + 1, iy), tx);
  const double bottom = Lerp(Lattice(ix, iy + 1), Lattice(ix + 1, iy + 1), tx);
  return Lerp(top, bottom, ty);
}

double ValueNoise::Fractal(double x, double y, int octaves) const {
  double sum = 0.0;
  double weight = 1.0;
  double total = 0.0;
  for (int octave = 0; octave < octaves; ++octave) {
    // The offset keeps the octaves from sharing lattice points.
    sum += weight * At(x + octave * 37.1, y + octave * 17.3);
    total += weight;
    weight *= 0.5;
    x *= 2.0;
    y *= 2.0;
  }
  // Dividing by the total weight, 1.75 for three octaves, keeps the range; octaves must be at
  // least 1.
  return sum / total;
}
