#include "ui/selection_while_focused.h"

#include <QFocusEvent>
#include <QLabel>

namespace {

constexpr Qt::TextInteractionFlags kSelectable = Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard;

// The label keeps the focus policy it was given: Qt's label would drop it with the flags.
void SetSelectable(QLabel* label, bool selectable) {
  const Qt::FocusPolicy policy = label->focusPolicy();
  label->setTextInteractionFlags(selectable ? kSelectable : Qt::NoTextInteraction);
  label->setFocusPolicy(policy);
}

class SelectionWhileFocusedFilter : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* label = static_cast<QLabel*>(watched);
    if (event->type() == QEvent::FocusIn) {
      SetSelectable(label, true);  // before the label handles the focus or the click
    } else if (event->type() == QEvent::FocusOut &&
               static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason) {
      // Not while its own context menu is open: the menu may select all.
      SetSelectable(label, false);
    }
    return false;
  }
};

}  // namespace

void SelectableWhileFocused(QLabel* label) {
  if (!label->hasFocus()) SetSelectable(label, false);
  label->installEventFilter(new SelectionWhileFocusedFilter(label));
}
