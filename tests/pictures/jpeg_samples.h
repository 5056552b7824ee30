#pragma once

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QRect>
#include <QString>

// Sample data and measuring helpers for the picture tests.

// The bytes of a file or a Qt resource; empty when it cannot be read.
QByteArray ReadBytes(const QString& path);

// `image` written by Qt's own JPEG writer.
QByteArray EncodeWithQt(const QImage& image, int quality);

enum class CmykMarker { Adobe, None };

// A CMYK JPEG, `width` x `height`, the left half filled with `left` and the right half with
// `right` (inks 0..255 each, C M Y K). With an Adobe marker the inks are stored inverted, as
// Photoshop does.
struct Inks {
  int cyan, magenta, yellow, key;
};
QByteArray EncodeCmyk(int width, int height, Inks left, Inks right, CmykMarker marker);

// Offset of the frame header (SOF0..SOF2) marker in a JPEG, found by walking the marker segments;
// -1 when there is none. The precision byte follows the two length bytes, then height and width
// (two bytes each, high byte first).
int FrameHeaderOffset(const QByteArray& jpeg);
void SetFrameSize(QByteArray* jpeg, int width, int height);

QColor MeanColour(const QImage& image, const QRect& area);
double Luma(const QColor& colour);
