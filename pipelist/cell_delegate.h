#pragma once

#include <QStyledItemDelegate>

class PipeListModel;
class QSortFilterProxyModel;

// Edits a cell in a line of text. A diameter may be any number; the pick list's diameters of
// the row's mode are offered as completions. The mode, the options, the norms and the layers
// are chosen by their words in a combo box (ChoiceBox).
class CellDelegate : public QStyledItemDelegate {
 public:
  CellDelegate(const PipeListModel& model, const QSortFilterProxyModel& proxy, QObject* parent);

  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  void setEditorData(QWidget* editor, const QModelIndex& index) const override;
  void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

 private:
  const PipeListModel& model_;
  const QSortFilterProxyModel& proxy_;
};
