/*
 * Loads the window's pictures from resources and fits them to a control by scaling or cropping.
 */
#include "ui/window_pictures.h"

#include "toolkit/jpeg_image.h"

QPixmap WindowPicture(const char* fileName) {
  return QPixmap::fromImage(LoadPicture(QStringLiteral(":/pictures/") + QString::fromUtf8(fileName)));
}

QPixmap WindowPicture(const char* fileName, QSize size) {
  const QPixmap picture = WindowPicture(fileName);
  if (picture.isNull() || picture.size() == size) return picture;
  return picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QPixmap CentredPart(const QPixmap& picture, QSize size) {
  // Smaller in either direction means no cut, so the offsets below cannot be negative.
  if (picture.width() < size.width() || picture.height() < size.height()) return picture;
  // A surplus of 19 columns cuts 9 on the left, 10 on the right.
  const QPoint cut((picture.width() - size.width()) / 2, (picture.height() - size.height()) / 2);
  return picture.copy(QRect(cut, size));
}
