/*
 * Switches a label between plain and selectable as the focus comes and goes. The event filter, a
 * child of the label, turns selection on at a mouse press and off at focus loss; FocusSelectable
 * turns it on for the keyboard.
 */
#include "ui/selection_while_focused.h"

#include <QFocusEvent>
#include <QLabel>

namespace {

constexpr const char* kMarker = "SelectableWhileFocused";

void SetSelectable(QLabel* label, bool selectable) {
  label->setTextInteractionFlags(selectable ? Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard
                                            : Qt::NoTextInteraction);
  // Comes after the flags, because changing them makes QLabel set its own policy: ClickFocus for
  // keyboard selection, which Tab would skip.
  label->setFocusPolicy(selectable ? Qt::StrongFocus : Qt::NoFocus);
}

class SelectionWhileFocusedFilter : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* label = static_cast<QLabel*>(watched);
    if (event->type() == QEvent::MouseButtonPress && !label->hasFocus()) {
      SetSelectable(label, true);  // before the label sees the press, so that it starts a selection
      label->setFocus(Qt::MouseFocusReason);
    } else if (event->type() == QEvent::FocusOut &&
               static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason) {
      // Not while its own context menu is open: the menu may select all.
      SetSelectable(label, false);
    }
    // False passes the event on, so the label still handles the press itself.
    return false;
  }
};

}  // namespace

void SelectableWhileFocused(QLabel* label) {
  label->setProperty(kMarker, true);
  // A label that already has the focus becomes selectable at once.
  SetSelectable(label, label->hasFocus());
  label->installEventFilter(new SelectionWhileFocusedFilter(label));
}

bool IsSelectableWhileFocused(const QWidget* control) {
  return control->property(kMarker).toBool();
}

void FocusSelectable(QLabel* label, bool forward) {
  SetSelectable(label, true);
  label->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
}
