#include "toolkit/pick_list.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QEvent>
#include <QStyledItemDelegate>

namespace {

class FixedHeightItemDelegate : public QStyledItemDelegate {
 public:
  FixedHeightItemDelegate(int height, QObject* parent) : QStyledItemDelegate(parent), height_(height) {}

  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    return {QStyledItemDelegate::sizeHint(option, index).width(), height_};
  }

 private:
  int height_;
};

}  // namespace

PickList::PickList(int itemHeight, QWidget* parent) : QComboBox(parent) {
  setEditable(false);
  setItemDelegate(new FixedHeightItemDelegate(itemHeight, this));
  view()->installEventFilter(this);
}

void PickList::showPopup() {
  QComboBox::showPopup();
  HighlightNoneWithoutCurrentItem();
}

void PickList::HighlightNoneWithoutCurrentItem() {
  if (currentIndex() < 0) view()->selectionModel()->clearCurrentIndex();
}

// A list view that takes the focus with no current item makes its first item current; here the
// list has none on purpose, so the view takes the focus first and the item is cleared after.
bool PickList::eventFilter(QObject* watched, QEvent* event) {
  if (watched != view() || event->type() != QEvent::FocusIn || passingFocus_) return false;
  passingFocus_ = true;
  QCoreApplication::sendEvent(view(), event);
  passingFocus_ = false;
  HighlightNoneWithoutCurrentItem();
  return true;
}
