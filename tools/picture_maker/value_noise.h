#pragma once

#include <QtGlobal>

#include <vector>

// Smooth pseudo-random noise on the plane (values 0..1, one lattice cell per unit); the same seed
// gives the same noise on every run, so the pictures come out identical each time.
class ValueNoise {
 public:
  explicit ValueNoise(quint32 seed);

  double At(double x, double y) const;
  // Sum of `octaves` layers, each twice as fine and half as strong as the one before; still 0..1.
  double Fractal(double x, double y, int octaves) const;

 private:
  static constexpr int kPeriod = 256;
  double Lattice(int x, int y) const;

  std::vector<double> lattice_;
};
