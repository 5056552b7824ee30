#pragma once

#include <QColor>
#include <QImage>

// Per-pixel helpers for pictures painted point by point (noise, light and shade) rather than with
// QPainter shapes.

double SmoothStep(double edge0, double edge1, double x);
double Clamp01(double x);

// The colour `t` of the way from `from` to `to`.
QColor MixColours(const QColor& from, const QColor& to, double t);

// Lays `colour` over the pixel with the given opacity (0..1); pixels outside the image are skipped.
void BlendPixel(QImage* image, int x, int y, const QColor& colour, double opacity);

// Adds the same brightness change to the three channels of a pixel (grain that keeps the hue).
void ShiftBrightness(QImage* image, int x, int y, double shift);

// Fine grain over the whole picture: every pixel brighter or darker by up to `amplitude` levels.
void AddGrain(QImage* image, quint32 seed, double amplitude);

// Perceived brightness 0..255 (ITU-R BT.601 weights).
double Luma(QRgb pixel);
