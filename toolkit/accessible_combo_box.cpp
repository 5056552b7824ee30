/*
 * Gives chosen combo boxes an accessibility interface that tells the name they were given, with
 * the current text as their value. NameComboBoxForScreenReaders marks a box with a property, and
 * the factory it registers with Qt answers only for marked boxes. The interface keeps no state of
 * its own and asks the box on each call, while an event filter on the popup announces that the
 * list opened or closed.
 */
#include "toolkit/accessible_combo_box.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QEvent>

namespace {

constexpr const char* kNamedComboBox = "AccessibleNamedComboBox";

bool ListIsShown(const QComboBox* box) { return box->view() != nullptr && box->view()->isVisible(); }

class AccessibleNamedComboBox : public QAccessibleWidget {
 public:
  explicit AccessibleNamedComboBox(QComboBox* box) : QAccessibleWidget(box, QAccessible::ComboBox) {}

  // The name is left to QAccessibleWidget, which reads the box's accessible name, so the current
  // text is told as the value instead.
  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Value) return Box()->currentText();
    return QAccessibleWidget::text(t);
  }

  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.expandable = true;
    state.expanded = ListIsShown(Box());
    state.collapsed = !state.expanded;
    return state;
  }

  // The drop-down list, as Qt's own combo box gives it.
  int childCount() const override { return Box()->view() != nullptr ? 1 : 0; }
  QAccessibleInterface* child(int index) const override {
    return index == 0 ? QAccessible::queryAccessibleInterface(Box()->view()) : nullptr;
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    return child != nullptr && child->object() == Box()->view() ? 0 : -1;
  }

  QStringList actionNames() const override { return {pressAction(), showMenuAction()}; }
  // Both actions toggle: with the list shown either one hides it, otherwise either one drops it
  // down. Other names are ignored.
  void doAction(const QString& actionName) override {
    if (actionName != pressAction() && actionName != showMenuAction()) return;
    if (ListIsShown(Box())) {
      Box()->hidePopup();
    } else {
      Box()->showPopup();
    }
  }
  QStringList keyBindingsForAction(const QString& actionName) const override {
    if (actionName == pressAction() || actionName == showMenuAction()) return {QStringLiteral("Alt+Down")};
    return {};
  }

 private:
  QComboBox* Box() const { return static_cast<QComboBox*>(widget()); }
};

// Returning null passes the object on to Qt's other factories, so unmarked combo boxes keep the
// interface Qt gives them.
QAccessibleInterface* NamedComboBoxFactory(const QString& /*className*/, QObject* object) {
  auto* box = qobject_cast<QComboBox*>(object);
  if (box == nullptr || !box->property(kNamedComboBox).toBool()) return nullptr;
  return new AccessibleNamedComboBox(box);
}

// Tells assistive tools when the list drops down or closes: the popup is a window of its own.
class ExpandedStateNotifier : public QObject {
 public:
  explicit ExpandedStateNotifier(QComboBox* box) : QObject(box), box_(box) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show || event->type() == QEvent::Hide) {
      // The state in this event says which flags changed, not their new values; a listener reads
      // those from state().
      QAccessible::State changed;
      changed.expanded = true;
      changed.collapsed = true;
      QAccessibleStateChangeEvent notice(box_, changed);
      QAccessible::updateAccessibility(&notice);
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  QComboBox* box_;
};

}  // namespace

void NameComboBoxForScreenReaders(QComboBox* box, const QString& name) {
  static const bool installed = [] {
    QAccessible::installFactory(NamedComboBoxFactory);
    return true;
  }();
  (void)installed;
  // The mark must be in place before the old interface is dropped below, as the factory reads it
  // when the next one is made.
  box->setProperty(kNamedComboBox, true);
  box->setAccessibleName(name);
  if (QWidget* popup = box->view()->parentWidget()) popup->installEventFilter(new ExpandedStateNotifier(box));
  // An interface Qt made for the box before now is its own; the next one asked for comes from here.
  QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(QAccessible::queryAccessibleInterface(box)));
}
