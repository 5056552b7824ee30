#pragma once

#include <QImage>
#include <QPixmap>

// Two pictures are the same when every pixel is, whatever the formats they are held in.
inline bool SamePicture(const QImage& a, const QImage& b) {
  if (a.isNull() || b.isNull()) return false;
  return a.convertToFormat(QImage::Format_RGB32) == b.convertToFormat(QImage::Format_RGB32);
}

inline bool SamePicture(const QPixmap& a, const QPixmap& b) {
  return SamePicture(a.toImage(), b.toImage());
}
