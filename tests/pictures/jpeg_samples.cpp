/*
 * Supplies JPEG bytes for the picture tests and measures decoded images. Bytes are read from a
 * path, written by Qt, or written by libjpeg directly when a CMYK picture with or without an Adobe
 * marker is wanted. SetFrameSize uses FrameHeaderOffset to rewrite the declared dimensions while
 * leaving the compressed data as it is. MeanColour and Luma turn part of an image into numbers a
 * test can compare.
 */
#include "jpeg_samples.h"

#include <QBuffer>
#include <QFile>

#include <cstdio>
#include <cstdlib>
#include <vector>

#include <jpeglib.h>

QByteArray ReadBytes(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll();
}

QByteArray EncodeWithQt(const QImage& image, int quality) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "JPG", quality);
  return bytes;
}

namespace {

unsigned char StoredInk(int ink, CmykMarker marker) {
  return static_cast<unsigned char>(marker == CmykMarker::Adobe ? 255 - ink : ink);
}

std::vector<unsigned char> CmykRow(int width, Inks left, Inks right, CmykMarker marker) {
  std::vector<unsigned char> row;
  for (int x = 0; x < width; ++x) {
    // The halving rounds down, so a width of 5 gives 2 left columns and 3 right ones.
    const Inks& inks = x < width / 2 ? left : right;
    for (const int ink : {inks.cyan, inks.magenta, inks.yellow, inks.key})
      row.push_back(StoredInk(ink, marker));
  }
  return row;
}

}  // namespace

QByteArray EncodeCmyk(int width, int height, Inks left, Inks right, CmykMarker marker) {
  jpeg_compress_struct info;
  jpeg_error_mgr errors;
  info.err = jpeg_std_error(&errors);
  jpeg_create_compress(&info);
  unsigned char* output = nullptr;
  unsigned long size = 0;
  // Given a null buffer, libjpeg allocates one itself; destroying the compressor does not release
  // it, hence the copy and std::free at the end.
  jpeg_mem_dest(&info, &output, &size);
  info.image_width = static_cast<JDIMENSION>(width);
  info.image_height = static_cast<JDIMENSION>(height);
  info.input_components = 4;
  info.in_color_space = JCS_CMYK;
  // The defaults depend on in_color_space, so it is set first; for CMYK they also turn the Adobe
  // marker on, so write_Adobe_marker must be set afterwards.
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, 95, TRUE);
  info.write_Adobe_marker = marker == CmykMarker::Adobe ? TRUE : FALSE;
  jpeg_start_compress(&info, TRUE);
  std::vector<unsigned char> row = CmykRow(width, left, right, marker);
  while (info.next_scanline < info.image_height) {
    JSAMPROW rows[1] = {row.data()};
    jpeg_write_scanlines(&info, rows, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  QByteArray bytes(reinterpret_cast<const char*>(output), static_cast<qsizetype>(size));
  std::free(output);
  return bytes;
}

int FrameHeaderOffset(const QByteArray& jpeg) {
  const auto byte = [&jpeg](int at) { return static_cast<unsigned char>(jpeg.at(at)); };
  int at = 2;  // past the start-of-image marker
  while (at + 4 <= jpeg.size() && byte(at) == 0xFF) {
    const unsigned char marker = byte(at + 1);
    if (marker >= 0xC0 && marker <= 0xC2) return at;
    // A segment's length counts its own two bytes but not the marker's: length 16 at offset 2
    // leads to offset 20.
    at += 2 + (byte(at + 2) << 8) + byte(at + 3);
  }
  return -1;
}

void SetFrameSize(QByteArray* jpeg, int width, int height) {
  const int at = FrameHeaderOffset(*jpeg);
  (*jpeg)[at + 5] = static_cast<char>(height >> 8);
  (*jpeg)[at + 6] = static_cast<char>(height & 0xFF);
  (*jpeg)[at + 7] = static_cast<char>(width >> 8);
  (*jpeg)[at + 8] = static_cast<char>(width & 0xFF);
}

QColor MeanColour(const QImage& image, const QRect& area) {
  double red = 0, green = 0, blue = 0;
  // An area wholly outside the image clips to nothing, the loops do not run, and an invalid QColor
  // is returned.
  const QRect clipped = area & image.rect();
  for (int y = clipped.top(); y <= clipped.bottom(); ++y) {
    for (int x = clipped.left(); x <= clipped.right(); ++x) {
      const QColor pixel = image.pixelColor(x, y);
      red += pixel.red();
      green += pixel.green();
      blue += pixel.blue();
    }
  }
  const double count = static_cast<double>(clipped.width()) * clipped.height();
  if (count == 0) return {};
  return QColor(qRound(red / count), qRound(green / count), qRound(blue / count));
}

// The weights add up to 1, so the result stays within 0..255; pure green gives 149.685.
double Luma(const QColor& colour) {
  return 0.299 * colour.red() + 0.587 * colour.green() + 0.114 * colour.blue();
}
