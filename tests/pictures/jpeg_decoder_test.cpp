// DecodeJpeg on good, odd-sized, grey, CMYK, damaged and foreign data.

#include <QBuffer>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

#include "toolkit/jpeg_image.h"
#include "jpeg_samples.h"

namespace {

// Colour blocks far larger than a JPEG block, on an odd width so that rows are padded in memory.
QImage ColourBlocks(int width, int height) {
  QImage image(width, height, QImage::Format_RGB32);
  QPainter painter(&image);
  painter.fillRect(0, 0, width / 2, height / 2, QColor(220, 30, 30));
  // Widths and heights are taken as the remainder, so odd sizes are covered fully: 37 splits into
  // 18 and 19. At 1 x 1 the first three blocks are empty and the last one fills the picture.
  painter.fillRect(width / 2, 0, width - width / 2, height / 2, QColor(30, 200, 40));
  painter.fillRect(0, height / 2, width / 2, height - height / 2, QColor(30, 40, 220));
  painter.fillRect(width / 2, height / 2, width - width / 2, height - height / 2, QColor(240, 230, 60));
  return image;
}

void ExpectSameColour(const QColor& actual, const QColor& expected, int tolerance) {
  EXPECT_NEAR(actual.red(), expected.red(), tolerance)
      << qPrintable(actual.name()) << " vs " << qPrintable(expected.name());
  EXPECT_NEAR(actual.green(), expected.green(), tolerance)
      << qPrintable(actual.name()) << " vs " << qPrintable(expected.name());
  EXPECT_NEAR(actual.blue(), expected.blue(), tolerance)
      << qPrintable(actual.name()) << " vs " << qPrintable(expected.name());
}

TEST(DecodeJpeg, MatchesQtsOwnDecoderPixelForPixel) {
  // At width 37 an RGB888 row has 111 bytes of colour, and QImage pads it to 112. A decoder that
  // packed its rows without the padding would shift each row further, and widths such as 64, with
  // 192 bytes, would not show it.
  for (const QSize size : {QSize(37, 23), QSize(64, 48), QSize(1, 1), QSize(203, 7)}) {
    SCOPED_TRACE(qPrintable(QStringLiteral("%1 x %2").arg(size.width()).arg(size.height())));
    const QByteArray jpeg = EncodeWithQt(ColourBlocks(size.width(), size.height()), 95);
    QString error;
    const QImage ours = DecodeJpeg(jpeg, &error);
    ASSERT_FALSE(ours.isNull()) << qPrintable(error);
    EXPECT_TRUE(error.isEmpty());
    const QImage reference = QImage::fromData(jpeg, "JPG");
    ASSERT_EQ(ours.size(), reference.size());
    for (int y = 0; y < ours.height(); ++y) {
      for (int x = 0; x < ours.width(); ++x) {
        // The two decoders may round differently, so 2 levels a channel are allowed.
        ExpectSameColour(ours.pixelColor(x, y), reference.pixelColor(x, y), 2);
        // Leaves at the first wrong pixel; one mistake could otherwise report thousands of them.
        if (HasFailure()) return;
      }
    }
  }
}

TEST(DecodeJpeg, KeepsRedGreenAndBlueApart) {
  const QImage image = DecodeJpeg(EncodeWithQt(ColourBlocks(80, 80), 100));
  ASSERT_FALSE(image.isNull());
  // The blocks are 40 pixels wide, and each is sampled at its centre, away from the borders where
  // JPEG mixes neighbouring colours. Swapped red and blue channels would fail by far more than the
  // tolerance of 6.
  ExpectSameColour(image.pixelColor(20, 20), QColor(220, 30, 30), 6);
  ExpectSameColour(image.pixelColor(60, 20), QColor(30, 200, 40), 6);
  ExpectSameColour(image.pixelColor(20, 60), QColor(30, 40, 220), 6);
  ExpectSameColour(image.pixelColor(60, 60), QColor(240, 230, 60), 6);
}

TEST(DecodeJpeg, TurnsGreyPicturesIntoEqualChannels) {
  QImage grey(50, 30, QImage::Format_Grayscale8);
  for (int y = 0; y < grey.height(); ++y) {
    // The largest value is 49 * 5 = 245, so the ramp fits in a byte without wrapping.
    for (int x = 0; x < grey.width(); ++x) grey.scanLine(y)[x] = static_cast<uchar>(x * 5);
  }
  const QImage image = DecodeJpeg(EncodeWithQt(grey, 100));
  ASSERT_FALSE(image.isNull());
  EXPECT_EQ(image.format(), QImage::Format_RGB888);
  for (const int x : {2, 25, 47}) {
    const QColor pixel = image.pixelColor(x, 15);
    // The channels must be exactly equal, while the grey level itself may be off by 4 from the
    // compression.
    EXPECT_EQ(pixel.red(), pixel.green());
    EXPECT_EQ(pixel.green(), pixel.blue());
    EXPECT_NEAR(pixel.red(), x * 5, 4);
  }
}

struct CmykCase {
  const char* name;
  CmykMarker marker;
};

TEST(DecodeJpeg, TurnsCmykIntoRgbWithOrWithoutAdobeInversion) {
  // Full magenta and yellow without cyan or black print as red; full cyan and magenta print as
  // blue.
  const Inks red{0, 255, 255, 0};
  const Inks blue{255, 255, 0, 0};
  // Both files must give the same colours. Inks read the wrong way round would turn red into
  // something far outside the tolerance of 8.
  for (const CmykCase& test :
       {CmykCase{"Adobe, inverted inks", CmykMarker::Adobe}, CmykCase{"plain inks", CmykMarker::None}}) {
    SCOPED_TRACE(test.name);
    QString error;
    const QImage image = DecodeJpeg(EncodeCmyk(64, 32, red, blue, test.marker), &error);
    ASSERT_FALSE(image.isNull()) << qPrintable(error);
    EXPECT_EQ(image.size(), QSize(64, 32));
    ExpectSameColour(image.pixelColor(12, 16), QColor(255, 0, 0), 8);
    ExpectSameColour(image.pixelColor(52, 16), QColor(0, 0, 255), 8);
  }
}

// The size 40 x 30 is relied on elsewhere: the zero-height damage keeps the width of 40, and
// NeedsNoPlaceForTheErrorText expects both numbers.
QByteArray SmallJpeg() {
  return EncodeWithQt(ColourBlocks(40, 30), 90);
}

struct Damage {
  const char* name;
  std::function<void(QByteArray*)> apply;
};

// Offsets count from the 0xFF of the frame marker: +1 is the marker code, +2 and +3 the segment
// length, +4 the sample precision, +5 to +8 height and width, and +9 the number of components.
// Each entry changes bytes in place.
const Damage kHeaderDamage[] = {
    {"start-of-image marker overwritten",
     [](QByteArray* jpeg) {
       (*jpeg)[0] = 'X';
       (*jpeg)[1] = 'Y';
     }},
    {"frame height zero", [](QByteArray* jpeg) { SetFrameSize(jpeg, 40, 0); }},
    {"frame precision 3 bits", [](QByteArray* jpeg) { (*jpeg)[FrameHeaderOffset(*jpeg) + 4] = 3; }},
    {"frame marker turned into an unknown marker",
     [](QByteArray* jpeg) { (*jpeg)[FrameHeaderOffset(*jpeg) + 1] = static_cast<char>(0xC8); }},
    {"frame claims 5 colour components", [](QByteArray* jpeg) { (*jpeg)[FrameHeaderOffset(*jpeg) + 9] = 5; }},
};

TEST(DecodeJpeg, RefusesDamagedHeaders) {
  for (const Damage& damage : kHeaderDamage) {
    SCOPED_TRACE(damage.name);
    // A fresh copy for each entry, so one kind of damage does not hide behind another.
    QByteArray jpeg = SmallJpeg();
    // Three of the edits index from this offset, so the test stops if no frame header was found.
    ASSERT_GE(FrameHeaderOffset(jpeg), 0);
    damage.apply(&jpeg);
    QString error;
    EXPECT_TRUE(DecodeJpeg(jpeg, &error).isNull());
    EXPECT_FALSE(error.isEmpty());
  }
}

// libjpeg would fill the missing rows with grey and only warn; we refuse the picture instead.
TEST(DecodeJpeg, RefusesCutOffFiles) {
  const QByteArray whole = EncodeWithQt(ColourBlocks(120, 90), 90);
  // The cuts run from a small scrap of the file to one that lacks only its last hundredth, where
  // nearly all the rows could still be decoded.
  for (const double kept : {0.02, 0.25, 0.5, 0.9, 0.99}) {
    SCOPED_TRACE(kept);
    QString error;
    EXPECT_TRUE(DecodeJpeg(whole.left(static_cast<qsizetype>(whole.size() * kept)), &error).isNull());
    EXPECT_FALSE(error.isEmpty());
  }
}

TEST(DecodeJpeg, RefusesEmptyAndForeignData) {
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  ColourBlocks(20, 20).save(&buffer, "PNG");
  // The PNG is a sound picture that a general image loader would open, so it shows that only JPEG
  // is taken. The last sample is a bare start-of-image marker with nothing after it.
  const QByteArray samples[] = {QByteArray(), QByteArray("plain text, not a picture"), png,
                                QByteArray(1000, '\0'), QByteArray("\xFF\xD8", 2)};
  for (const QByteArray& sample : samples) {
    // Shown as hex, because the samples hold zero and other unprintable bytes.
    SCOPED_TRACE(sample.left(8).toHex().toStdString());
    QString error;
    EXPECT_TRUE(DecodeJpeg(sample, &error).isNull());
    EXPECT_FALSE(error.isEmpty());
  }
}

TEST(DecodeJpeg, RefusesPicturesLargerThanTheLimitBeforeDecoding) {
  const QSize tooLarge[] = {{kMaxPictureSide + 1, 30}, {40, kMaxPictureSide + 1}, {20000, 20000}};
  for (const QSize size : tooLarge) {
    SCOPED_TRACE(qPrintable(QStringLiteral("%1 x %2").arg(size.width()).arg(size.height())));
    QByteArray jpeg = SmallJpeg();
    // Only the size in the header changes, and the data stays that of a small picture. At three
    // bytes a pixel, 20000 x 20000 would need 1.2 billion bytes, so the refusal has to come from
    // the header, and the error text proves that it did.
    SetFrameSize(&jpeg, size.width(), size.height());
    QString error;
    EXPECT_TRUE(DecodeJpeg(jpeg, &error).isNull());
    EXPECT_TRUE(error.contains(QStringLiteral("larger than allowed"))) << qPrintable(error);
  }
}

TEST(DecodeJpeg, AcceptsTheLimitItself) {
  // A header of exactly the largest size passes the size check; the data behind it is too short
  // for that size, so the decoding fails for that reason instead.
  QByteArray jpeg = SmallJpeg();
  SetFrameSize(&jpeg, kMaxPictureSide, 30);
  QString error;
  EXPECT_TRUE(DecodeJpeg(jpeg, &error).isNull());
  EXPECT_FALSE(error.isEmpty());
  // Together with the test before it this fixes the limit as inclusive: kMaxPictureSide passes the
  // size check, and one more does not.
  EXPECT_FALSE(error.contains(QStringLiteral("larger than allowed"))) << qPrintable(error);
}

TEST(DecodeJpeg, NeedsNoPlaceForTheErrorText) {
  // The error argument is left out once for a good picture and once for junk, since both ways out
  // must work without a string to write to.
  EXPECT_EQ(DecodeJpeg(SmallJpeg()).size(), QSize(40, 30));
  EXPECT_TRUE(DecodeJpeg(QByteArray("junk")).isNull());
}

}  // namespace
