/*
 * Presents an edit box as a combo box with a list and items under it, though no widgets stand for
 * those. The field's properties hold the items and the expanded flag; the setters write them and
 * the interfaces read them when asked. PresentAsPickListField marks the field for the factory,
 * whose interface registers one list node, and that node makes item nodes as they are asked for.
 */
#include "toolkit/accessible_pick_field.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QVariant>

#include "toolkit/edit_box.h"

namespace {

constexpr const char* kPickListField = "AccessiblePickListField";
constexpr const char* kPickListItems = "AccessiblePickListItems";
constexpr const char* kPickListExpanded = "AccessiblePickListExpanded";

QStringList ItemsOf(const EditBox* field) {
  return field->property(kPickListItems).toStringList();
}

// The list and its items exist only for assistive tools: they are interfaces without widgets,
// registered with Qt's accessibility cache, which owns them.
class VirtualNode : public QAccessibleInterface {
 public:
  // For the list, parent is the field's interface and item is -1; for an item, parent is the list
  // node and item its index.
  VirtualNode(EditBox* field, QAccessibleInterface* parent, int item)
      : field_(field), parent_(parent), item_(item) {}

  bool isValid() const override { return field_ != nullptr; }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return parent_->window(); }
  QAccessibleInterface* focusChild() const override { return nullptr; }
  QAccessibleInterface* childAt(int /*x*/, int /*y*/) const override { return nullptr; }
  QAccessibleInterface* parent() const override { return parent_; }
  // Taken from the parent in turn, so the list and its items all report the field's own rectangle.
  QRect rect() const override { return parent_->rect(); }
  void setText(QAccessible::Text /*t*/, const QString& /*text*/) override {}

  QAccessible::Role role() const override { return IsList() ? QAccessible::List : QAccessible::ListItem; }

  QString text(QAccessible::Text t) const override {
    if (IsList() || t != QAccessible::Name) return {};
    // value() gives an empty string for an index past the end, as when the items were replaced by
    // fewer after this node was made.
    return ItemsOf(field_).value(item_);
  }

  QAccessible::State state() const override {
    QAccessible::State state;
    state.invisible = !field_->property(kPickListExpanded).toBool();
    if (!IsList()) {
      state.selectable = true;
      // Compared by text, so equal items are all told as selected.
      state.selected = ItemsOf(field_).value(item_) == field_->text();
    }
    return state;
  }

  int childCount() const override { return IsList() ? static_cast<int>(ItemsOf(field_).size()) : 0; }
  QAccessibleInterface* child(int index) const override;
  int indexOfChild(const QAccessibleInterface* child) const override {
    // These nodes have no QObject to compare, so a node is known by its type and its parent, and
    // its index is the one it was made with.
    const auto* node = dynamic_cast<const VirtualNode*>(child);
    return node != nullptr && node->parent_ == this ? node->item_ : -1;
  }

 private:
  bool IsList() const { return item_ < 0; }

  EditBox* field_;
  QAccessibleInterface* parent_;
  int item_;  // -1 for the list itself
  mutable std::vector<QAccessible::Id> items_;
};

// Makes item nodes on demand and keeps their ids, as Qt's cache owns them: with none made,
// child(2) makes 0, 1 and 2, and a later child(1) finds its node. A node holds only its index, so
// it serves whatever text SetPickListItems puts there later.
QAccessibleInterface* VirtualNode::child(int index) const {
  if (!IsList() || index < 0 || index >= childCount()) return nullptr;
  while (static_cast<int>(items_.size()) <= index) {
    auto* item = new VirtualNode(field_, const_cast<VirtualNode*>(this), static_cast<int>(items_.size()));
    items_.push_back(QAccessible::registerAccessibleInterface(item));
  }
  return QAccessible::accessibleInterface(items_[static_cast<std::size_t>(index)]);
}

class AccessiblePickListField : public QAccessibleWidget {
 public:
  explicit AccessiblePickListField(EditBox* field) : QAccessibleWidget(field, QAccessible::ComboBox) {
    list_ = QAccessible::registerAccessibleInterface(new VirtualNode(field, this, -1));
  }
  ~AccessiblePickListField() override {
    QAccessibleInterface* list = QAccessible::accessibleInterface(list_);
    // Items go before the list, since the list hands them out and they point to it as their
    // parent. No QObject stands behind them whose end would clear them from the cache.
    for (int i = 0; list != nullptr && i < list->childCount(); ++i) {
      QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(list->child(i)));
    }
    QAccessible::deleteAccessibleInterface(list_);
  }

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Value) return Field()->text();
    if (t == QAccessible::Name) return Field()->accessibleName();
    return QAccessibleWidget::text(t);
  }

  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.expandable = true;
    state.expanded = Field()->property(kPickListExpanded).toBool();
    state.collapsed = !state.expanded;
    return state;
  }

  int childCount() const override { return 1; }
  QAccessibleInterface* child(int index) const override {
    return index == 0 ? QAccessible::accessibleInterface(list_) : nullptr;
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    return child == QAccessible::accessibleInterface(list_) ? 0 : -1;
  }

  QStringList actionNames() const override { return {pressAction(), showMenuAction()}; }
  void doAction(const QString& actionName) override {
    // Acts as a click on the field and changes no state here; the list is told as open once
    // SetPickListExpanded says so.
    if (actionName == pressAction() || actionName == showMenuAction()) emit Field()->clicked();
  }
  QStringList keyBindingsForAction(const QString& actionName) const override {
    if (actionName == pressAction() || actionName == showMenuAction()) return {QStringLiteral("Space")};
    return {};
  }

 private:
  EditBox* Field() const { return static_cast<EditBox*>(widget()); }

  QAccessible::Id list_;
};

QAccessibleInterface* PickListFieldFactory(const QString& /*className*/, QObject* object) {
  auto* field = qobject_cast<EditBox*>(object);
  if (field == nullptr || !field->property(kPickListField).toBool()) return nullptr;
  return new AccessiblePickListField(field);
}

}  // namespace

void PresentAsPickListField(EditBox* field) {
  static const bool installed = [] {
    QAccessible::installFactory(PickListFieldFactory);
    return true;
  }();
  (void)installed;
  field->setProperty(kPickListField, true);
  // Setting the field's text made Qt settle it as a plain edit box: that interface goes, and
  // the next one asked for comes from here.
  QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(QAccessible::queryAccessibleInterface(field)));
}

void SetPickListItems(EditBox* field, const QStringList& items) {
  // No event is sent; the nodes read the new items when next asked.
  field->setProperty(kPickListItems, items);
}

void SetPickListExpanded(EditBox* field, bool expanded) {
  // An unset flag reads as false, so closing a list that was never opened sends nothing. The new
  // value is stored before the event goes out, as state() reads it from the field.
  if (field->property(kPickListExpanded).toBool() == expanded) return;
  field->setProperty(kPickListExpanded, expanded);
  QAccessible::State changed;
  changed.expanded = true;
  changed.collapsed = true;
  QAccessibleStateChangeEvent event(field, changed);
  QAccessible::updateAccessibility(&event);
}
