#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

// The largest width or height of a picture that is decoded; anything larger is taken for damaged data.
inline constexpr int kMaxPictureSide = 10000;

// Decodes a JPEG held in memory into a QImage::Format_RGB888 image (grey and CMYK pictures are turned
// into RGB). On failure returns a null image and, when `error` is given, the reason. Data that decodes
// only with warnings (a truncated or damaged file) counts as a failure: half a picture is not shown.
QImage DecodeJpeg(const QByteArray& data, QString* error = nullptr);

// Reads a picture from a file or a Qt resource (":/pictures/fon.jpg") and decodes it. A missing or
// damaged picture gives a null image and one line on standard error:
// "lavior: cannot load picture <path>: <reason>".
QImage LoadPicture(const QString& path);
