#pragma once

#include <functional>
#include <vector>

#include <QMenu>

class QTableView;

// «Столбцы»: a check line for each column of the table to show or hide it, «Все столбцы», and
// «Столбцы ведомости», the columns a printed schedule has.
// It is also the menu of a right-click on the table's header. Built again when the list's
// columns change.
class ColumnsMenu : public QMenu {
  Q_OBJECT

 public:
  using ScheduleColumns = std::function<std::vector<std::size_t>()>;
  ColumnsMenu(QTableView& view, ScheduleColumns scheduleColumns, QWidget* parent);

  void Rebuild();

 private:
  QTableView& view_;
  ScheduleColumns scheduleColumns_;
};
