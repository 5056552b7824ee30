/*
 * Sets the font, name, place and colours of the window's controls.
 */
#include "ui/window_style.h"

#include <QPalette>
#include <QWidget>

QFont WindowFont(int pixelSize, bool bold) {
  QFont font(QStringLiteral("Liberation Sans"));
  font.setPixelSize(pixelSize);
  font.setBold(bold);
  return font;
}

void NameControl(QWidget* control, const char* name) {
  control->setObjectName(QString::fromUtf8(name));
}

void PlaceControl(QWidget* control, const ControlRect& rect) {
  control->setGeometry(rect.left, rect.top, rect.width, rect.height);
}

void SetTextColour(QWidget* control, const QColor& colour) {
  // Changes a copy of the control's own palette, so its other roles stay as they were.
  QPalette palette = control->palette();
  palette.setColor(QPalette::WindowText, colour);
  palette.setColor(QPalette::ButtonText, colour);
  palette.setColor(QPalette::Text, colour);
  control->setPalette(palette);
}

void FillWithButtonFace(QWidget* panel) {
  QPalette palette = panel->palette();
  // Automatic filling paints with the background role, by default Window, so the button colour is
  // copied there; without autofill a child widget would show its parent through.
  palette.setColor(QPalette::Window, palette.color(QPalette::Button));
  panel->setPalette(palette);
  panel->setAutoFillBackground(true);
}
