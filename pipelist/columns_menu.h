#pragma once

#include <QMenu>

class QTableView;

// «Столбцы»: a check line for each column of the table to show or hide it, and «Все столбцы».
// It is also the menu of a right-click on the table's header. Built again when the list's
// columns change.
class ColumnsMenu : public QMenu {
  Q_OBJECT

 public:
  ColumnsMenu(QTableView& view, QWidget* parent);

  void Rebuild();

 private:
  QTableView& view_;
};
