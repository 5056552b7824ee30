#pragma once

#include <QColor>
#include <QFont>

#include "ui/control_rect.h"

class QWidget;

// Type and colours of the main window. The layout is in pixels, so fonts are sized in pixels;
// "Arial" of the window is Liberation Sans here (same metrics).
QFont WindowFont(int pixelSize, bool bold);

inline const QColor kMaroon{0x80, 0x00, 0x00};
inline const QColor kRed{0xFF, 0x00, 0x00};
inline const QColor kBlack{0x00, 0x00, 0x00};

// The control's object name, the one tests find it by. What assistive tools read is what a
// person sees (its text or caption), never this name.
void NameControl(QWidget* control, const char* name);
void PlaceControl(QWidget* control, const ControlRect& rect);
void SetTextColour(QWidget* control, const QColor& colour);

// A plain raised or lowered panel drawn opaque in the window's button-face colour, so that its
// text never lies on the background picture.
void FillWithButtonFace(QWidget* panel);
