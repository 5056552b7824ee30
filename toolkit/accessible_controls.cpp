/*
 * Tells screen readers what clickable labels, headings and windows with decorations are. The
 * setters record kind, answer and marks as dynamic properties on the widgets, and the interfaces
 * made by one shared factory read them back when asked, so the widgets hold all the state.
 * SetButtonPressed and SetAnswer write the property first and then send the event, because a
 * listener may ask at once. For a heading or a window, an interface Qt made earlier has to be
 * dropped before the one from here can take over.
 */
#include "toolkit/accessible_controls.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFocusFrame>
#include <QLabel>
#include <QVariant>

#include "toolkit/clickable_label.h"

namespace {

// A property that was never set reads as 0, false or an empty string, so a widget nobody presented
// is Plain, unpressed, unanswered and no decoration.
constexpr const char* kAccessibleKind = "AccessibleKind";
constexpr const char* kAccessiblePressed = "AccessiblePressed";
constexpr const char* kAccessibleAnswer = "AccessibleAnswer";
constexpr const char* kAccessibleAnswerFixed = "AccessibleAnswerFixed";
constexpr const char* kAccessibleHeading = "AccessibleHeading";
constexpr const char* kDecoration = "AccessibleDecoration";
constexpr const char* kWithoutDecorations = "AccessibleWithoutDecorations";

bool IsDecoration(const QWidget* widget) {
  return widget->property(kDecoration).toBool();
}

// The nearest holder that is not a decoration.
QAccessibleInterface* ToldParent(const QWidget* widget) {
  // Nested decorations are skipped too: for a label in a panel in a frame, both decorations, the
  // parent told is the frame's holder. Null when no such holder is left.
  QWidget* parent = widget->parentWidget();
  while (parent != nullptr && IsDecoration(parent)) parent = parent->parentWidget();
  return parent != nullptr ? QAccessible::queryAccessibleInterface(parent) : nullptr;
}

enum class Kind { Plain = 0, Button = 1, Question = 2 };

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
      case Kind::Button:
      case Kind::Question: return QAccessible::Button;
      case Kind::Plain: break;
    }
    return Label()->pixmap().isNull() ? QAccessible::StaticText : QAccessible::Graphic;
  }

  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    switch (KindOf(object())) {
      case Kind::Button:
        // A button is told as checkable only while it is pressed, so an ordinary push button is
        // not told as an unchecked toggle.
        if (IsButtonPressed(Label())) {
          state.checkable = true;
          state.checked = true;
        }
        break;
      case Kind::Question:
        if (IsAnswerFixed(Label())) {
          state.readOnly = true;
          state.disabled = true;
        }
        break;
      case Kind::Plain: break;
    }
    return state;
  }

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name) {
      const QString given = Label()->accessibleName();
      if (!given.isEmpty()) return given;
      return Label()->text().simplified();  // a two-line caption reads as one line
    }
    if (t == QAccessible::Description && KindOf(object()) == Kind::Question) return AnswerOf(Label());
    return QAccessibleWidget::text(t);
  }

  QStringList actionNames() const override {
    QStringList names;
    if (KindOf(object()) != Kind::Plain) names << pressAction();
    return names + QAccessibleWidget::actionNames();
  }

  void doAction(const QString& actionName) override {
    // A disabled label takes no action at all, the base class's included.
    if (!Label()->isEnabled()) return;
    if (KindOf(object()) != Kind::Plain && actionName == pressAction()) {
      Label()->Click();
      return;
    }
    QAccessibleWidget::doAction(actionName);
  }

  QStringList keyBindingsForAction(const QString& actionName) const override {
    if (actionName == pressAction() && Label()->HasKeyboardActivation()) return {QStringLiteral("Space")};
    return QAccessibleWidget::keyBindingsForAction(actionName);
  }

  // Has to agree with AccessibleWindowWithoutDecorations, which lists this label as its own child
  // even when a decoration holds it; otherwise a tool walking up would reach a holder that walking
  // down never showed.
  QAccessibleInterface* parent() const override { return ToldParent(Label()); }

 private:
  ClickableLabel* Label() const { return static_cast<ClickableLabel*>(widget()); }
};

// A heading is read by its accessible name, or its text on one line.
class AccessibleHeading : public QAccessibleWidget {
 public:
  explicit AccessibleHeading(QLabel* label) : QAccessibleWidget(label, QAccessible::Heading) {}

  QString text(QAccessible::Text t) const override {
    if (t != QAccessible::Name) return QAccessibleWidget::text(t);
    const auto* label = static_cast<const QLabel*>(widget());
    return label->accessibleName().isEmpty() ? label->text().simplified() : label->accessibleName();
  }
};

// A window whose children are told without its decorations: a decoration is left out, and the
// controls it holds take its place.
class AccessibleWindowWithoutDecorations : public QAccessibleWidget {
 public:
  explicit AccessibleWindowWithoutDecorations(QWidget* window) : QAccessibleWidget(window) {}

  // The list is built anew on each call, so controls added, removed or marked since the last one
  // are taken in; an index holds only until the children change.
  int childCount() const override { return static_cast<int>(Told().size()); }
  QAccessibleInterface* child(int index) const override {
    const QList<QWidget*> told = Told();
    return index >= 0 && index < told.size() ? QAccessible::queryAccessibleInterface(told[index]) : nullptr;
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    return child != nullptr ? static_cast<int>(Told().indexOf(qobject_cast<QWidget*>(child->object()))) : -1;
  }

 private:
  QList<QWidget*> Told() const {
    QList<QWidget*> told;
    AppendTold(widget(), told);
    return told;
  }
  // As Qt tells a widget's children: not windows nor focus frames.
  static void AppendTold(const QWidget* holder, QList<QWidget*>& told) {
    // Recursion puts a decoration's controls where it stood: children A, a panel holding B and C,
    // then D give A, B, C, D, and C has index 2. Hidden children are kept, as visibility is not
    // looked at.
    for (QObject* object : holder->children()) {
      auto* child = qobject_cast<QWidget*>(object);
      if (child == nullptr || child->isWindow() || qobject_cast<QFocusFrame*>(child) != nullptr) continue;
      if (IsDecoration(child)) {
        AppendTold(child, told);
      } else {
        told.append(child);
      }
    }
  }
};

// The class name is not needed, since the casts accept subclasses too. ClickableLabel is tried
// before the heading mark, so that mark does not change how one is told. For anything else, null
// lets Qt try its other factories.
QAccessibleInterface* ClickableLabelFactory(const QString& /*className*/, QObject* object) {
  if (auto* window = qobject_cast<QWidget*>(object);
      window != nullptr && window->property(kWithoutDecorations).toBool())
    return new AccessibleWindowWithoutDecorations(window);
  if (auto* label = qobject_cast<ClickableLabel*>(object)) return new AccessibleClickableLabel(label);
  if (auto* label = qobject_cast<QLabel*>(object);
      label != nullptr && label->property(kAccessibleHeading).toBool())
    return new AccessibleHeading(label);
  return nullptr;
}

void Notify(QObject* control, QAccessible::Event type) {
  QAccessibleEvent event(control, type);
  QAccessible::updateAccessibility(&event);
}

// The flags set in changed say which ones differ now; their values are read from the control's
// interface.
void NotifyStateChanged(QObject* control, const QAccessible::State& changed) {
  QAccessibleStateChangeEvent event(control, changed);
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
  // An empty name leaves an accessible name set earlier in place; without one, text() falls back
  // to the label's caption.
  if (!name.isEmpty()) label->setAccessibleName(name);
  Notify(label, QAccessible::NameChanged);
}

void SetButtonPressed(ClickableLabel* label, bool pressed) {
  // Without a change no event is sent; a label never pressed already counts as released, so a
  // first call with false does nothing.
  if (IsButtonPressed(label) == pressed) return;
  label->setProperty(kAccessiblePressed, pressed);
  QAccessible::State changed;
  changed.checked = true;
  NotifyStateChanged(label, changed);
}

bool IsButtonPressed(const ClickableLabel* label) {
  return label->property(kAccessiblePressed).toBool();
}

void PresentAsQuestion(ClickableLabel* label, const QString& question) {
  label->setProperty(kAccessibleKind, static_cast<int>(Kind::Question));
  label->setAccessibleName(question);
}

// Answer and fixed state are compared apart, so each sends its own event, and only when it
// changed. Going from "Yes", not fixed, to "Yes", fixed, sends just the state change.
void SetAnswer(ClickableLabel* label, const QString& answer, bool fixed) {
  if (AnswerOf(label) != answer) {
    label->setProperty(kAccessibleAnswer, answer);
    Notify(label, QAccessible::DescriptionChanged);
  }
  if (IsAnswerFixed(label) != fixed) {
    label->setProperty(kAccessibleAnswerFixed, fixed);
    QAccessible::State changed;
    changed.readOnly = true;
    changed.disabled = true;
    NotifyStateChanged(label, changed);
  }
}

QString AnswerOf(const ClickableLabel* label) {
  return label->property(kAccessibleAnswer).toString();
}

bool IsAnswerFixed(const ClickableLabel* label) {
  return label->property(kAccessibleAnswerFixed).toBool();
}

namespace {

// Qt settles what a widget is the first time an event about it is sent (its text, its showing or
// hiding): an interface settled before goes, and the next one asked for comes from here.
void ForgetSettledInterface(QWidget* widget) {
  QAccessible::deleteAccessibleInterface(
      QAccessible::uniqueId(QAccessible::queryAccessibleInterface(widget)));
}

}  // namespace

void PresentAsHeading(QLabel* label) {
  // A plain QLabel does not install the factory itself, so it is done here. The mark is set before
  // the old interface goes, because the factory reads it when making the next one.
  InstallAccessibleControls();
  label->setProperty(kAccessibleHeading, true);
  ForgetSettledInterface(label);
}

void MarkAsDecoration(QWidget* control) {
  // Sends no event and drops no interface: the mark is looked at each time a window lists its
  // children or a clickable label names its parent, so it may be set before or after
  // PresentWithoutDecorations.
  control->setProperty(kDecoration, true);
}

void PresentWithoutDecorations(QWidget* window) {
  InstallAccessibleControls();
  window->setProperty(kWithoutDecorations, true);
  QAccessible::deleteAccessibleInterface(
      QAccessible::uniqueId(QAccessible::queryAccessibleInterface(window)));
}
