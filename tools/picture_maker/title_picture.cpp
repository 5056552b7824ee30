/*
 * Paints the plant scene from back to front on one image, each layer covering what was drawn
 * before it. Sky and hills are computed pixel by pixel, the works, chimneys and buildings are
 * QPainter shapes, and towers and steam come from their own painters. Finishing passes then darken
 * the edges, hold down highlights behind the title text and add grain. Positions are fixed pixel
 * coordinates for a 338 x 431 picture, so a change of size means moving the shapes as well.
 */
#include "title_picture.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>

#include <array>

#include "cooling_tower.h"
#include "pixel_blend.h"
#include "steam_plume.h"
#include "value_noise.h"

namespace {

constexpr int kWidth = 338;
constexpr int kHeight = 431;
constexpr double kHorizon = 372.0;
constexpr double kGroundTop = 392.0;

// The title text lies over rows 70..375; brightness above kTextBandLuma is pressed down there.
constexpr double kTextBandTop = 62.0;
constexpr double kTextBandBottom = 380.0;
constexpr double kTextBandLuma = 145.0;
// The part of the brightness above kTextBandLuma that survives in the middle of the band.
constexpr double kHighlightKept = 0.3;

struct SkyStop {
  double at;  // part of the way down to the horizon
  QColor colour;
};

// The stops must rise from 0 to 1: SkyAt takes the first one at or below the given depth and
// divides by the gap to the one before.
const std::array<SkyStop, 4> kSky = {{
    {0.0, QColor(20, 58, 118)},
    {0.45, QColor(50, 100, 166)},
    {0.8, QColor(108, 154, 204)},
    {1.0, QColor(170, 196, 222)},
}};

const QColor kHaze(150, 178, 208);
const QColor kBuildingTop(58, 68, 84);
const QColor kBuildingFoot(28, 34, 44);

QColor SkyAt(double y) {
  // Rows below the horizon are clamped to depth 1 and get the last colour. Row 186 has depth 0.5,
  // which lies between stops 0.45 and 0.8, about 0.14 of the way along.
  const double depth = Clamp01(y / kHorizon);
  for (size_t i = 1; i < kSky.size(); ++i) {
    if (depth <= kSky[i].at) {
      const double t = (depth - kSky[i - 1].at) / (kSky[i].at - kSky[i - 1].at);
      return MixColours(kSky[i - 1].colour, kSky[i].colour, t);
    }
  }
  return kSky.back().colour;
}

void PaintSky(QImage* image) {
  const ValueNoise clouds(5101);
  for (int y = 0; y < kHeight; ++y) {
    const QRgb sky = SkyAt(y).rgb();
    for (int x = 0; x < kWidth; ++x) {
      // Writes every pixel of the new image before anything is blended; the cast relies on the
      // 32-bit format chosen in PaintTitlePicture.
      reinterpret_cast<QRgb*>(image->scanLine(y))[x] = sky;
      // Thin streaks of high cloud, stretched by the wind, fading towards the horizon.
      const double density = clouds.Fractal(x / 110.0, y / 22.0, 3);
      // Only noise above 0.5 shows as cloud. The streaks have full strength down to row 150, are
      // gone by row 300, and cover at most 0.4 of the sky colour.
      const double cover = SmoothStep(0.5, 0.78, density) * (1.0 - SmoothStep(150.0, 300.0, y));
      BlendPixel(image, x, y, QColor(236, 242, 250), cover * 0.4);
    }
  }
  // The sun stands beyond the upper left corner.
  QPainter painter(image);
  QRadialGradient glow(QPointF(-30, -40), 220);
  glow.setColorAt(0.0, QColor(255, 246, 220, 110));
  glow.setColorAt(1.0, QColor(255, 246, 220, 0));
  painter.fillRect(image->rect(), glow);
}

void PaintHills(QImage* image) {
  const ValueNoise ridge(5201);
  for (int x = 0; x < kWidth; ++x) {
    // The ridge line wanders between rows 350 and 366, as the noise swings 8 rows either side of
    // 358.
    const double crest = kHorizon - 14.0 + 16.0 * (ridge.Fractal(x / 45.0, 3.0, 3) - 0.5);
    for (int y = static_cast<int>(crest); y < kHeight; ++y) {
      // The topmost pixel is covered only in part, which smooths the ridge: with the crest at
      // 355.3, row 355 gets 0.7 and the rows below get 1.
      BlendPixel(image, x, y, QColor(112, 138, 170), Clamp01(y + 1.0 - crest));
    }
  }
}

QColor BuildingShade(double y) {
  return MixColours(kBuildingTop, kBuildingFoot, SmoothStep(330.0, kHeight, y));
}

void FillSilhouette(QPainter* painter, const QPolygonF& outline) {
  // The gradient is tied to the picture and not to the outline, so all silhouettes have the same
  // shade at the same height and overlapping ones merge.
  QLinearGradient shade(0, 320, 0, kHeight);
  shade.setColorAt(0.0, BuildingShade(320));
  shade.setColorAt(1.0, BuildingShade(kHeight));
  painter->setPen(Qt::NoPen);
  painter->setBrush(shade);
  painter->drawPolygon(outline);
}

// The distant works on the horizon, half lost in the haze.
void PaintFarWorks(QImage* image) {
  QPainter painter(image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(96, 120, 152));
  painter.drawRect(QRectF(232, 352, 40, 22));
  painter.drawRect(QRectF(246, 320, 4, 34));
  painter.drawRect(QRectF(276, 358, 26, 16));
}

struct Chimney {
  double centreX;
  double top;
  double topHalfWidth;
  double footHalfWidth;
};

const std::array<Chimney, 2> kChimneys = {{{264.0, 168.0, 4.0, 6.5}, {302.0, 196.0, 3.5, 5.5}}};

void PaintChimney(QPainter* painter, const Chimney& chimney) {
  const QPolygonF shaft({QPointF(chimney.centreX - chimney.topHalfWidth, chimney.top),
                         QPointF(chimney.centreX + chimney.topHalfWidth, chimney.top),
                         QPointF(chimney.centreX + chimney.footHalfWidth, kGroundTop),
                         QPointF(chimney.centreX - chimney.footHalfWidth, kGroundTop)});
  // The shading runs across the shaft, brightest at about a third from the left, which makes the
  // flat polygon look round.
  QLinearGradient round(chimney.centreX - chimney.footHalfWidth, 0, chimney.centreX + chimney.footHalfWidth,
                        0);
  round.setColorAt(0.0, QColor(176, 176, 172));
  round.setColorAt(0.35, QColor(206, 204, 198));
  round.setColorAt(1.0, QColor(84, 88, 98));
  painter->setPen(Qt::NoPen);
  painter->setBrush(round);
  painter->drawPolygon(shaft);
  // Red warning bands near the top.
  painter->setBrush(QColor(186, 44, 36, 220));
  for (const double band : {2.0, 14.0}) {
    // The bands are as wide as the foot and overhang the narrower top; the clip path set in
    // PaintChimneys trims them.
    painter->drawRect(
        QRectF(chimney.centreX - chimney.footHalfWidth, chimney.top + band, 2 * chimney.footHalfWidth, 6.0));
  }
  painter->setBrush(QColor(40, 40, 46));
  painter->drawRect(QRectF(chimney.centreX - chimney.topHalfWidth - 1.0, chimney.top - 1.0,
                           2 * chimney.topHalfWidth + 2.0, 2.5));
}

void PaintChimneys(QImage* image) {
  QPainter painter(image);
  painter.setRenderHint(QPainter::Antialiasing);
  for (const Chimney& chimney : kChimneys) {
    // Only the part above the buildings shows; bands are clipped to the shaft.
    QPainterPath shaft;
    // The outline is one pixel wider and higher at the top than the shaft, to leave room for the
    // dark cap.
    shaft.addPolygon(QPolygonF({QPointF(chimney.centreX - chimney.topHalfWidth - 1.0, chimney.top - 1.0),
                                QPointF(chimney.centreX + chimney.topHalfWidth + 1.0, chimney.top - 1.0),
                                QPointF(chimney.centreX + chimney.footHalfWidth, kGroundTop),
                                QPointF(chimney.centreX - chimney.footHalfWidth, kGroundTop)}));
    // Setting a clip path replaces the previous one, so the second chimney is not cut by the first
    // one's outline.
    painter.setClipPath(shaft);
    PaintChimney(&painter, chimney);
  }
}

// The near plant buildings: halls, a boiler house, a pipe rack, seen against the light.
void PaintBuildings(QImage* image) {
  QPainter painter(image);
  painter.setRenderHint(QPainter::Antialiasing);
  FillSilhouette(&painter, QPolygonF({QPointF(0, 370), QPointF(30, 362), QPointF(62, 370),
                                      QPointF(62, kHeight), QPointF(0, kHeight)}));
  FillSilhouette(&painter,
                 QPolygonF({QPointF(44, 374), QPointF(92, 374), QPointF(92, kHeight), QPointF(44, kHeight)}));
  FillSilhouette(&painter, QPolygonF({QPointF(122, 346), QPointF(172, 346), QPointF(172, kHeight),
                                      QPointF(122, kHeight)}));
  FillSilhouette(&painter,
                 QPolygonF({QPointF(150, 346), QPointF(150, 324), QPointF(156, 324), QPointF(156, 346)}));
  // The outline starts at the lower left corner; each tooth then slopes up 10 pixels, drops
  // straight down and runs 2 pixels flat to the next.
  QPolygonF sawtooth({QPointF(164, kHeight), QPointF(164, 370)});
  for (double x = 164; x < 250; x += 12) {
    sawtooth << QPointF(x + 10, 360) << QPointF(x + 10, 370) << QPointF(x + 12, 370);
  }
  // The last tooth starts at 248 and reaches 260, past this closing corner; the hall painted next
  // spans 226 to 280 and covers that end.
  sawtooth << QPointF(250, kHeight);
  FillSilhouette(&painter, sawtooth);
  FillSilhouette(&painter, QPolygonF({QPointF(226, 350), QPointF(280, 350), QPointF(280, kHeight),
                                      QPointF(226, kHeight)}));
  FillSilhouette(&painter, QPolygonF({QPointF(282, 364), QPointF(312, 358), QPointF(338, 364),
                                      QPointF(338, kHeight), QPointF(282, kHeight)}));
  // Pipe rack along the front.
  painter.setPen(QPen(QColor(40, 48, 60), 2.0));
  painter.drawLine(QPointF(0, 380), QPointF(kWidth, 380));
  painter.drawLine(QPointF(0, 385), QPointF(kWidth, 385));
  // The posts end at kGroundTop, where the ground filled in below begins.
  for (double x = 8; x < kWidth; x += 22) painter.drawLine(QPointF(x, 378), QPointF(x, kGroundTop));
  // A few windows on the boiler house catch the light.
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(92, 106, 126));
  // Three rows of five windows, all within the hall that spans 122 to 172.
  for (double row = 353; row < 376; row += 9) {
    for (double column = 128; column < 168; column += 8) painter.drawRect(QRectF(column, row, 4, 4));
  }
  QLinearGradient ground(0, kGroundTop, 0, kHeight);
  ground.setColorAt(0.0, QColor(36, 42, 50));
  ground.setColorAt(1.0, QColor(18, 22, 28));
  painter.fillRect(QRectF(0, kGroundTop, kWidth, kHeight - kGroundTop), ground);
}

// Steam leaves a tower's mouth a little above the rim, as wide as the mouth.
PlumeShape PlumeFrom(const TowerShape& tower, double rise, double drift, double topRadius, double opacity,
                     quint32 seed) {
  // The plume is derived from the tower's own measurements, so it follows when the tower is moved
  // or resized.
  const double mouth = TowerTopHalfWidth(tower);
  return {QPointF(tower.centreX, tower.baseY - tower.height - 0.35 * mouth),
          mouth * 0.9,
          rise,
          drift,
          topRadius,
          opacity,
          seed};
}

// The order sets the depth: each plume follows its tower and lies over the mouth, later towers
// cover earlier steam, and the chimneys stand in front of all three towers.
void PaintSteam(QImage* image, const ValueNoise& wisps) {
  const QColor air = SkyAt(kHorizon - 20.0);
  PaintCoolingTower(image, {318.0, kHorizon, 34.0, 16.0, 0.55, air});
  PaintSteamPlume(image, {QPointF(318.0, kHorizon - 36.0), 10.0, 120.0, 30.0, 34.0, 0.6, 6001}, wisps);

  const TowerShape farTower{200.0, 392.0, 108.0, 46.0, 0.22, air};
  PaintCoolingTower(image, farTower);
  PaintSteamPlume(image, PlumeFrom(farTower, 240.0, 60.0, 70.0, 0.84, 6002), wisps);

  const TowerShape nearTower{90.0, 396.0, 136.0, 58.0, 0.0, air};
  PaintCoolingTower(image, nearTower);
  PaintSteamPlume(image, PlumeFrom(nearTower, 250.0, 84.0, 84.0, 0.9, 6003), wisps);

  PaintChimneys(image);
  // The chimney plumes start 8 and 7 pixels above their tops and drift further than they rise, 96
  // against 46 here, so they trail sideways. Their outlets are plain numbers and must be moved
  // together with kChimneys.
  PaintSteamPlume(image, {QPointF(266.0, 160.0), 5.0, 46.0, 96.0, 26.0, 0.8, 6004}, wisps);
  PaintSteamPlume(image, {QPointF(304.0, 189.0), 4.5, 40.0, 70.0, 22.0, 0.75, 6005}, wisps);
}

// Keeps white text readable over the steam: highlights inside the text band are pressed down
// towards kTextBandLuma, the hue kept; above and below the band the picture stays as painted.
void SoftenTextBand(QImage* image) {
  for (int y = 0; y < kHeight; ++y) {
    // The weight fades in over rows 42..82 and out over rows 365..395, so the band has no visible
    // edge; it is one half at rows 62 and 380.
    const double weight = SmoothStep(kTextBandTop - 20.0, kTextBandTop + 20.0, y) *
                          (1.0 - SmoothStep(kTextBandBottom - 15.0, kTextBandBottom + 15.0, y));
    if (weight <= 0.0) continue;
    auto* row = reinterpret_cast<QRgb*>(image->scanLine(y));
    for (int x = 0; x < kWidth; ++x) {
      const double luma = Luma(row[x]);
      // Darker pixels stay as they are, which also keeps the division by luma below away from
      // zero.
      if (luma <= kTextBandLuma) continue;
      const double pressed = kTextBandLuma + (luma - kTextBandLuma) * kHighlightKept;
      // A luma of 245 is pressed to 145 + 100 * 0.3 = 175. At full weight the scale is about 0.71;
      // at half weight it is 0.86, giving 210. The scale never exceeds 1, so the channels need no
      // clamping.
      const double scale = 1.0 + (pressed / luma - 1.0) * weight;
      row[x] = qRgb(static_cast<int>(qRed(row[x]) * scale), static_cast<int>(qGreen(row[x]) * scale),
                    static_cast<int>(qBlue(row[x]) * scale));
    }
  }
}

void PaintVignette(QImage* image) {
  QPainter painter(image);
  // The middle stays untouched out to 60 percent of the radius, about 194 pixels; from there the
  // black deepens towards an alpha of 70.
  QRadialGradient shade(QPointF(kWidth * 0.45, kHeight * 0.45), kHeight * 0.75);
  shade.setColorAt(0.6, QColor(0, 0, 0, 0));
  shade.setColorAt(1.0, QColor(0, 0, 0, 70));
  painter.fillRect(image->rect(), shade);
}

}  // namespace

QImage PaintTitlePicture() {
  QImage image(kWidth, kHeight, QImage::Format_RGB32);
  // One noise field frays all the plumes, so their edges share the same pattern of wisps.
  const ValueNoise wisps(5301);
  PaintSky(&image);
  PaintHills(&image);
  PaintFarWorks(&image);
  PaintSteam(&image, wisps);
  PaintBuildings(&image);
  PaintVignette(&image);
  // Softening follows the vignette so that it measures the brightness already darkened; grain
  // comes after it and keeps its full strength in the text band.
  SoftenTextBand(&image);
  AddGrain(&image, 5401, 2.0);
  return image;
}
