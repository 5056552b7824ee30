#include "toolkit/clickable_label.h"

#include <QKeyEvent>
#include <QMouseEvent>

#include "toolkit/accessible_controls.h"

namespace {

bool IsActivationKey(const QKeyEvent* event) {
  const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
  if (modifiers != Qt::NoModifier) return false;
  const int key = event->key();
  return key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter;
}

}  // namespace

ClickableLabel::ClickableLabel(QWidget* parent) : QLabel(parent) {
  InstallAccessibleControls();
}

ClickableLabel::ClickableLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {
  InstallAccessibleControls();
}

void ClickableLabel::SetKeyboardActivation(bool on) {
  keyboardActivation_ = on;
  // Tab only: a click must not leave a focus frame behind on a mouse user's screen.
  setFocusPolicy(on ? Qt::TabFocus : Qt::NoFocus);
  if (!on && hasFocus()) clearFocus();
}

void ClickableLabel::Click() {
  emit clicked();
}

void ClickableLabel::mousePressEvent(QMouseEvent* event) {
  // A plain label ignores the press, and then the release would go to the parent.
  event->setAccepted(event->button() == Qt::LeftButton);
}

void ClickableLabel::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
    emit clicked();
  }
}

void ClickableLabel::keyPressEvent(QKeyEvent* event) {
  if (keyboardActivation_ && IsActivationKey(event)) {
    if (!event->isAutoRepeat()) emit clicked();  // a held key clicks once
    event->accept();
    return;
  }
  QLabel::keyPressEvent(event);
}

void ClickableLabel::focusInEvent(QFocusEvent* event) {
  QLabel::focusInEvent(event);
  emit focusChanged(true);
}

void ClickableLabel::focusOutEvent(QFocusEvent* event) {
  QLabel::focusOutEvent(event);
  emit focusChanged(false);
}
