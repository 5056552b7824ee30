#include "ui/mode_pictures.h"

#include <QLinearGradient>
#include <QPainter>

#include <string>

#include "engine/mode_titles.h"
#include "ui/window_pictures.h"
#include "ui/window_style.h"

const std::array<ModePictureSpec, kModePictureCount> ModePictureTable{{
    {"Regim1", {16, 408, 138, 105}, 1},
    {"Regim2", {224, 226, 139, 105}, 2},
    {"Regim3", {16, 226, 138, 105}, 3},
    {"Regim4", {224, 408, 138, 105}, 4},
    {"Regim5", {120, 317, 138, 105}, 5},
}};

namespace {

// Red-orange for the heat modes 1 and 3, blue with bubbles for the cold modes 2 and 4, beige for
// the channel mode 5.
void PaintGround(QPainter& painter, int mode, QSize size) {
  QLinearGradient gradient(0, 0, size.width(), size.height());
  if (mode == 1 || mode == 3) {
    gradient.setColorAt(0.0, QColor(0xE8, 0x5A, 0x2E));
    gradient.setColorAt(1.0, QColor(0xF8, 0xC8, 0x6A));
  } else if (mode == 2 || mode == 4) {
    gradient.setColorAt(0.0, QColor(0x7F, 0xB2, 0xE5));
    gradient.setColorAt(1.0, QColor(0xD2, 0xE8, 0xFA));
  } else {
    gradient.setColorAt(0.0, QColor(0xE6, 0xD5, 0xB0));
    gradient.setColorAt(1.0, QColor(0xF4, 0xEA, 0xD2));
  }
  painter.fillRect(QRect(QPoint(0, 0), size), gradient);
}

// Bubbles for the cold modes, fine speckles for the beige texture; placed by a fixed pattern so
// that every run draws the same picture.
void PaintPattern(QPainter& painter, int mode, QSize size) {
  if (mode == 2 || mode == 4) {
    painter.setPen(QPen(QColor(255, 255, 255, 170), 1.5));
    painter.setBrush(QColor(255, 255, 255, 60));
    for (int i = 0; i < 9; ++i) {
      const int radius = 3 + (i * 5) % 7;
      painter.drawEllipse(QPoint((i * 37 + 11) % size.width(), (i * 53 + 17) % size.height()), radius,
                          radius);
    }
  } else if (mode == 5) {
    painter.setPen(QColor(0xC8, 0xB4, 0x8C));
    for (int i = 0; i < 400; ++i) {
      painter.drawPoint((i * 73) % size.width(), (i * 29 + i / 7) % size.height());
    }
  }
}

void PaintHeading(QPainter& painter, int mode, QSize size) {
  const QString words = QString::fromUtf8(ModeTitles[static_cast<std::size_t>(mode)]).simplified();
  painter.setPen(QColor(0x20, 0x10, 0x08));
  painter.setFont(WindowFont(12, true));
  painter.drawText(QRect(QPoint(0, 0), size).adjusted(6, 4, -6, -4), Qt::AlignCenter | Qt::TextWordWrap,
                   words);
}

QPixmap DrawnPicture(int mode, QSize size) {
  QPixmap picture(size);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  PaintGround(painter, mode, size);
  PaintPattern(painter, mode, size);
  PaintHeading(painter, mode, size);
  return picture;
}

}  // namespace

QPixmap ModePicture(int mode, QSize size) {
  const std::string fileName = "regim" + std::to_string(mode) + ".jpg";
  const QPixmap artwork = WindowPicture(fileName.c_str(), size);
  return artwork.isNull() ? DrawnPicture(mode, size) : artwork;
}
