/*
 * Fills a menu with check lines that show or hide the table's columns, and opens it on a
 * right-click on the header too. The constructor adds no lines: Rebuild does, and it needs the
 * view to have its model. It must run again when the columns change, because each line remembers
 * its column by number. The two lines for whole sets only change check marks; the hiding itself
 * goes through each line's toggled signal.
 */
#include "pipelist/columns_menu.h"

#include <algorithm>
#include <vector>

#include <QHeaderView>
#include <QTableView>

ColumnsMenu::ColumnsMenu(QTableView& view, ScheduleColumns scheduleColumns, QWidget* parent)
    : QMenu(QStringLiteral("Столбцы"), parent), view_(view), scheduleColumns_(std::move(scheduleColumns)) {
  setObjectName(QStringLiteral("ListColumns"));
  QHeaderView* header = view.horizontalHeader();
  header->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(header, &QWidget::customContextMenuRequested, this,
          [this, header](const QPoint& where) { exec(header->mapToGlobal(where)); });
}

void ColumnsMenu::Rebuild() {
  // Clearing deletes the old actions with their connections, so no line is left that acts on an
  // old column number.
  clear();
  QAction* all = addAction(QStringLiteral("Все столбцы"));
  all->setObjectName(QStringLiteral("ListAllColumns"));
  QAction* schedule = addAction(QStringLiteral("Столбцы ведомости"));
  schedule->setObjectName(QStringLiteral("ListScheduleColumns"));
  addSeparator();
  std::vector<QAction*> columns;
  const QAbstractItemModel* model = view_.model();
  for (int column = 0; column < model->columnCount(); ++column) {
    QAction* action = addAction(model->headerData(column, Qt::Horizontal).toString());
    action->setCheckable(true);
    // The mark is set before the signal is connected, so building the menu does not touch the
    // view.
    action->setChecked(!view_.isColumnHidden(column));
    connect(action, &QAction::toggled, this, [this, column](bool on) { view_.setColumnHidden(column, !on); });
    columns.push_back(action);
  }
  connect(all, &QAction::triggered, this, [columns] {
    for (QAction* action : columns) action->setChecked(true);
  });
  connect(schedule, &QAction::triggered, this, [this, columns] {
    // The columns are asked for at the click, not when the menu is built. With 0 and 2 returned
    // for four columns, 1 and 3 are hidden.
    const std::vector<std::size_t> shown = scheduleColumns_();
    for (std::size_t column = 0; column < columns.size(); ++column) {
      columns[column]->setChecked(std::find(shown.begin(), shown.end(), column) != shown.end());
    }
  });
}
