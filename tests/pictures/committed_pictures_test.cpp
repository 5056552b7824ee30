// The pictures compiled into the program: each decodes to the size its place in the window needs,
// and shows the colours it is meant to.

#include <QImage>
#include <QRect>
#include <QString>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "toolkit/jpeg_image.h"
#include "jpeg_samples.h"

namespace {

QImage DecodeResource(const QString& path) {
  QString error;
  const QImage image = DecodeJpeg(ReadBytes(path), &error);
  // EXPECT and not ASSERT, because ASSERT returns without a value and cannot stand in a function
  // that returns an image. After a failure the caller goes on with a null image.
  EXPECT_FALSE(image.isNull()) << qPrintable(path) << ": " << qPrintable(error);
  return image;
}

struct PictureSize {
  const char* path;
  int width;
  int height;
};

const PictureSize kPictureSizes[] = {
    {":/pictures/fon.jpg", 800, 600},     {":/pictures/titul.jpg", 338, 431},
    {":/pictures/regim1.jpg", 138, 105},  {":/pictures/regim2.jpg", 139, 105},
    {":/pictures/regim3.jpg", 138, 105},  {":/pictures/regim4.jpg", 138, 105},
    {":/pictures/regim5.jpg", 138, 105},  {":/pictures/dark_ind.jpg", 17, 17},
    {":/pictures/light_ind.jpg", 17, 17}, {":/pictures/icon32.jpg", 32, 32},
};

TEST(CommittedPictures, EachDecodesToItsSize) {
  for (const PictureSize& expected : kPictureSizes) {
    SCOPED_TRACE(expected.path);
    const QImage image = DecodeResource(QString::fromLatin1(expected.path));
    EXPECT_EQ(image.size(), QSize(expected.width, expected.height));
    EXPECT_EQ(image.format(), QImage::Format_RGB888);
  }
}

enum class Family { LightGrey, Orange, RedOrange, SkyBlue, Beige, Yellowish, DarkRed, Dark };

const char* FamilyName(Family family) {
  switch (family) {
    case Family::LightGrey:
      return "light grey";
    case Family::Orange:
      return "orange";
    case Family::RedOrange:
      return "red-orange";
    case Family::SkyBlue:
      return "blue";
    case Family::Beige:
      return "beige";
    case Family::Yellowish:
      return "yellowish";
    case Family::DarkRed:
      return "dark red";
    case Family::Dark:
      return "dark";
  }
  // The switch names each family and has no default, so a compiler can warn when a new one is left
  // out; this line serves values outside the list.
  return "?";
}

// The families overlap, so a probe asks whether a colour fits the named family, not which one it
// is. The colour (240, 200, 150), for instance, passes as Orange, RedOrange, Beige and Yellowish
// alike.
bool Belongs(const QColor& c, Family family) {
  const int r = c.red(), g = c.green(), b = c.blue();
  switch (family) {
    case Family::LightGrey:
      // The small spread between the channels makes the colour grey, and the bound on luma makes
      // it light.
      return std::max({r, g, b}) - std::min({r, g, b}) <= 16 && Luma(c) >= 170;
    case Family::Orange:
      return r >= 200 && r - g >= 30 && g - b >= 30;
    case Family::RedOrange:
      return r >= 220 && r - b >= 60 && g < r;
    case Family::SkyBlue:
      return b - r >= 40 && b >= g;
    case Family::Beige:
      return r >= 200 && r >= g && g >= b && r - b >= 25 && r - b <= 90;
    case Family::Yellowish:
      return r >= 200 && g >= 170 && g - b >= 40;
    case Family::DarkRed:
      return r - g >= 40 && r <= 170 && g <= 70 && b <= 70;
    case Family::Dark:
      return Luma(c) <= 60;
  }
  return false;
}

struct ColourProbe {
  const char* what;
  const char* path;
  // Left, top, width and height in picture pixels: QRect(0, 410, 338, 21) covers rows 410 to 430,
  // the last rows of a picture 431 high. A picture of another size needs its areas moved.
  QRect area;
  Family family;
};

// The mode pictures are probed 3 pixels in from their edges: 127 + 8 leaves 3 of 138 columns, and
// 97 + 5 leaves 3 of 105 rows.
const ColourProbe kColourProbes[] = {
    {"background, left edge", ":/pictures/fon.jpg", QRect(0, 0, 40, 600), Family::LightGrey},
    {"background, right edge", ":/pictures/fon.jpg", QRect(760, 0, 40, 600), Family::Orange},
    {"title picture, sky at the top", ":/pictures/titul.jpg", QRect(0, 0, 30, 60), Family::SkyBlue},
    {"title picture, plant at the foot", ":/pictures/titul.jpg", QRect(0, 410, 338, 21), Family::Dark},
    {"lit lamp, centre", ":/pictures/light_ind.jpg", QRect(7, 7, 3, 3), Family::Yellowish},
    {"unlit lamp, centre", ":/pictures/dark_ind.jpg", QRect(7, 7, 3, 3), Family::DarkRed},
    {"mode 1, top left", ":/pictures/regim1.jpg", QRect(3, 3, 8, 5), Family::RedOrange},
    {"mode 1, top right", ":/pictures/regim1.jpg", QRect(127, 3, 8, 5), Family::RedOrange},
    {"mode 3, top left", ":/pictures/regim3.jpg", QRect(3, 3, 8, 5), Family::RedOrange},
    {"mode 2, bottom left", ":/pictures/regim2.jpg", QRect(3, 97, 8, 5), Family::SkyBlue},
    {"mode 4, bottom right", ":/pictures/regim4.jpg", QRect(127, 97, 8, 5), Family::SkyBlue},
    {"mode 5, top left", ":/pictures/regim5.jpg", QRect(3, 3, 8, 5), Family::Beige},
    {"mode 5, bottom right", ":/pictures/regim5.jpg", QRect(127, 97, 8, 5), Family::Beige},
};

TEST(CommittedPictures, ShowTheirColours) {
  for (const ColourProbe& probe : kColourProbes) {
    SCOPED_TRACE(probe.what);
    // The mean over an area evens out JPEG noise that could push a single pixel out of its family.
    const QColor mean = MeanColour(DecodeResource(QString::fromLatin1(probe.path)), probe.area);
    EXPECT_TRUE(Belongs(mean, probe.family))
        << "mean colour " << qPrintable(mean.name()) << " is not " << FamilyName(probe.family);
  }
}

TEST(CommittedPictures, ModePicturesCarryDarkWritingInTheMiddle) {
  for (int mode = 1; mode <= 5; ++mode) {
    SCOPED_TRACE(mode);
    const QImage image = DecodeResource(QStringLiteral(":/pictures/regim%1.jpg").arg(mode));
    // Leaves out 20 columns at each side and 30 rows at top and bottom. A picture of 138 x 105
    // keeps 98 x 45 = 4410 pixels, of which more than 220 must be dark.
    const QRect middle(20, 30, image.width() - 40, image.height() - 60);
    int darkPixels = 0;
    // QRect's bottom() and right() are the last row and column inside the area, hence the
    // inclusive comparisons.
    for (int y = middle.top(); y <= middle.bottom(); ++y) {
      for (int x = middle.left(); x <= middle.right(); ++x)
        darkPixels += Luma(image.pixelColor(x, y)) < 90 ? 1 : 0;
    }
    // Type covers a good share of the middle; the grounds alone have no such dark pixels.
    EXPECT_GT(darkPixels, middle.width() * middle.height() / 20);
  }
}

TEST(CommittedPictures, LampsSitOnTheBackgroundGrey) {
  const QColor background = MeanColour(DecodeResource(":/pictures/fon.jpg"), QRect(0, 100, 60, 440));
  for (const char* lamp : {":/pictures/dark_ind.jpg", ":/pictures/light_ind.jpg"}) {
    SCOPED_TRACE(lamp);
    // The lamp pictures are square, so a corner that differed from the window's grey would show as
    // an edge around the lamp. Six levels in each channel are allowed.
    const QColor corner = MeanColour(DecodeResource(QString::fromLatin1(lamp)), QRect(0, 0, 2, 2));
    EXPECT_NEAR(corner.red(), background.red(), 6);
    EXPECT_NEAR(corner.green(), background.green(), 6);
    EXPECT_NEAR(corner.blue(), background.blue(), 6);
  }
}

// White bold title text lies over rows 70..375 of the title picture: nearly all of that band must
// stay well below white.
TEST(CommittedPictures, TitleBandLeavesRoomForWhiteText) {
  const QImage image = DecodeResource(":/pictures/titul.jpg");
  std::vector<double> lumas;
  // Both ends count, so the band has 306 rows and, at a width of 338, gives 103428 values.
  for (int y = 70; y <= 375; ++y) {
    for (int x = 0; x < image.width(); ++x) lumas.push_back(Luma(image.pixelColor(x, y)));
  }
  std::sort(lumas.begin(), lumas.end());
  // After sorting, this is the value 99 hundredths of the way up: index 102393 of 103428, so at
  // most 1034 pixels may reach 185. The multiplication comes first because 99 / 100 in whole
  // numbers is 0.
  EXPECT_LT(lumas[lumas.size() * 99 / 100], 185.0);
}

}  // namespace
