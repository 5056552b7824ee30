/*
 * Adds two signals to QLineEdit, emitted after the base class has handled the event; a release
 * outside is no click.
 */
#include "toolkit/edit_box.h"

#include <QKeyEvent>
#include <QMouseEvent>

void EditBox::mouseReleaseEvent(QMouseEvent* event) {
  QLineEdit::mouseReleaseEvent(event);
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
    emit clicked();
  }
}

void EditBox::keyReleaseEvent(QKeyEvent* event) {
  QLineEdit::keyReleaseEvent(event);
  emit keyReleased();
}
