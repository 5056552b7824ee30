#pragma once

#include <vector>

#include <QFont>

#include "pipelist/list_print.h"

class PipeListModel;
class QPaintDevice;

// One run of columns printed side by side on a sheet.
struct ColumnBand {
  std::vector<int> columns;    // model columns, in the order the user sees them
  std::vector<double> widths;  // in the device's pixels
};

// How the printed table's columns go on the sheets: the type size, and the bands of columns that
// follow one another for the same rows. One band unless the table is too wide for a sheet.
struct ColumnLayout {
  double points = 0;
  std::vector<ColumnBand> bands;
};

// The table's type at a size, and its header's: the same in bold.
QFont PrintedTableFont(double points);
QFont PrintedHeaderFont(double points);

// The largest size, in half points from 7 down to 4.5, at which the columns fit the sheet's
// width with every number whole (texts may be shortened); a table too wide for that even at
// 4.5 pt is printed at 7 pt in bands of whole columns, each band led by the table's first column
// so that its rows can still be told apart. No number is ever cut.
ColumnLayout LayOutColumns(const PipeListModel& model, const PrintedTable& table, const QPaintDevice& device,
                           double padding, double available);
