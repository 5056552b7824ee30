#include "toolkit/accessible_controls.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QVariant>

#include "toolkit/clickable_label.h"

namespace {

constexpr const char* kAccessibleKind = "AccessibleKind";
constexpr const char* kAccessibleChecked = "AccessibleChecked";

enum class Kind { Plain = 0, Button = 1, Toggle = 2 };

Kind KindOf(const QObject* label) {
  return static_cast<Kind>(label->property(kAccessibleKind).toInt());
}

// The interface reads the label each time it is asked, so it stays right whatever was set
// after a tool first asked for it.
class AccessibleClickableLabel : public QAccessibleWidget {
 public:
  explicit AccessibleClickableLabel(ClickableLabel* label) : QAccessibleWidget(label) {}

  QAccessible::Role role() const override {
    switch (KindOf(object())) {
      case Kind::Button: return QAccessible::Button;
      case Kind::Toggle: return QAccessible::CheckBox;
      case Kind::Plain: break;
    }
    return Label()->pixmap().isNull() ? QAccessible::StaticText : QAccessible::Graphic;
  }

  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    if (KindOf(object()) == Kind::Toggle) {
      state.checkable = true;
      state.checked = IsToggleChecked(Label());
    }
    return state;
  }

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name) {
      const QString given = Label()->accessibleName();
      if (!given.isEmpty()) return given;
      return Label()->text().simplified();  // a two-line caption reads as one line
    }
    return QAccessibleWidget::text(t);
  }

  QStringList actionNames() const override {
    QStringList names;
    switch (KindOf(object())) {
      case Kind::Toggle: names << toggleAction(); [[fallthrough]];
      case Kind::Button: names << pressAction(); break;
      case Kind::Plain: break;
    }
    return names + QAccessibleWidget::actionNames();
  }

  void doAction(const QString& actionName) override {
    if (!Label()->isEnabled()) return;
    const Kind kind = KindOf(object());
    if ((kind != Kind::Plain && actionName == pressAction()) ||
        (kind == Kind::Toggle && actionName == toggleAction())) {
      Label()->Click();
      return;
    }
    QAccessibleWidget::doAction(actionName);
  }

  QStringList keyBindingsForAction(const QString& actionName) const override {
    if (actionName == pressAction() && Label()->HasKeyboardActivation()) return {QStringLiteral("Space")};
    return QAccessibleWidget::keyBindingsForAction(actionName);
  }

 private:
  ClickableLabel* Label() const { return static_cast<ClickableLabel*>(widget()); }
};

QAccessibleInterface* ClickableLabelFactory(const QString& /*className*/, QObject* object) {
  if (auto* label = qobject_cast<ClickableLabel*>(object)) return new AccessibleClickableLabel(label);
  return nullptr;
}

void NotifyNameChanged(ClickableLabel* label) {
  QAccessibleEvent event(label, QAccessible::NameChanged);
  QAccessible::updateAccessibility(&event);
}

}  // namespace

void InstallAccessibleControls() {
  static const bool installed = [] {
    QAccessible::installFactory(ClickableLabelFactory);
    return true;
  }();
  (void)installed;
}

void PresentAsButton(ClickableLabel* label, const QString& name) {
  label->setProperty(kAccessibleKind, static_cast<int>(Kind::Button));
  if (!name.isEmpty()) label->setAccessibleName(name);
  NotifyNameChanged(label);
}

void PresentAsToggle(ClickableLabel* label, bool checked) {
  label->setProperty(kAccessibleKind, static_cast<int>(Kind::Toggle));
  label->setProperty(kAccessibleChecked, checked);
}

void SetToggleChecked(ClickableLabel* label, bool checked) {
  if (IsToggleChecked(label) == checked) return;
  label->setProperty(kAccessibleChecked, checked);
  QAccessible::State changed;
  changed.checked = true;
  QAccessibleStateChangeEvent event(label, changed);
  QAccessible::updateAccessibility(&event);
}

bool IsToggleChecked(const ClickableLabel* label) {
  return label->property(kAccessibleChecked).toBool();
}
