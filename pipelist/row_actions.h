#pragma once

#include <QString>

#include <functional>

class PipeListModel;
class QPoint;
class QWidget;

// What can be done with one computed row: its report page printed, its calculation record shown.
// Both compute the row again (the table keeps no records), under the list's own design basis.

// The row as the user names it: its name cell as typed, or «строка N».
QString RowName(const PipeListModel& model, int row);

void PrintRowReport(QWidget& parent, const PipeListModel& model, int row);
void ShowRowRecord(QWidget& parent, const PipeListModel& model, int row);

// The menu of a row at a right-click: its report and record, and the rows selected duplicated or
// deleted (the click has selected the row it is on).
void ExecRowMenu(QWidget& parent, const PipeListModel& model, int row, const QPoint& where,
                 const std::function<void()>& duplicateRows, const std::function<void()>& deleteRows);
