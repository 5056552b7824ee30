/*
 * An event filter, owned by the button it watches, turns an unmodified Enter or Return press into
 * a click.
 */
#include "ui/enter_clicks.h"

#include <QAbstractButton>
#include <QKeyEvent>

namespace {

constexpr const char* kInstalled = "ClicksOnEnter";

class EnterClicksFilter : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    // The keypad's Enter carries KeypadModifier, so that one is ignored; Ctrl, Shift or Alt lets
    // the key pass on.
    if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
    if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) return false;
    auto* button = static_cast<QAbstractButton*>(watched);
    if (!key->isAutoRepeat() && button->isEnabled()) button->click();  // a held key clicks once
    // Consumed even when no click was made.
    return true;
  }
};

}  // namespace

void ClickOnEnter(QAbstractButton* button) {
  // A second filter would click twice per press.
  if (button->property(kInstalled).toBool()) return;
  button->setProperty(kInstalled, true);
  button->installEventFilter(new EnterClicksFilter(button));
}
