#include "background_picture.h"

#include "pixel_blend.h"
#include "value_noise.h"

namespace {

constexpr int kWidth = 800;
constexpr int kHeight = 600;

const QColor kLeftGrey(214, 214, 210);
const QColor kRightOrange(240, 158, 78);

// The menu and the mode pictures take the left half: the orange only starts past them.
constexpr double kOrangeStart = 0.36;
constexpr double kOrangeFull = 0.98;

constexpr quint32 kMottleSeed = 1101;
constexpr quint32 kGrainSeed = 1102;
constexpr double kMottleLevels = 10.0;
constexpr double kGrainLevels = 7.0;

}  // namespace

QColor BackgroundLeftGrey() {
  return kLeftGrey;
}

QImage PaintBackground() {
  QImage image(kWidth, kHeight, QImage::Format_RGB32);
  const ValueNoise mottle(kMottleSeed);
  for (int x = 0; x < kWidth; ++x) {
    const double share = SmoothStep(kOrangeStart, kOrangeFull, static_cast<double>(x) / (kWidth - 1));
    const QRgb ground = MixColours(kLeftGrey, kRightOrange, share).rgb();
    for (int y = 0; y < kHeight; ++y) {
      reinterpret_cast<QRgb*>(image.scanLine(y))[x] = ground;
      // Soft blotches a few pixels across, centred on zero so the mean colour stays the ground.
      ShiftBrightness(&image, x, y, (mottle.Fractal(x / 5.0, y / 5.0, 3) - 0.5) * kMottleLevels);
    }
  }
  AddGrain(&image, kGrainSeed, kGrainLevels);
  return image;
}
