#include "toolkit/pick_list.h"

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
}
