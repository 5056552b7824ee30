#pragma once

#include <span>

// A grid of doubles whose row 0 holds the column keys and whose column 0 holds the row keys;
// the corner cell is 0. Cells are stored row after row, keys ascending.
struct KeyedTable {
  const char* name;
  const char* note;        // what the table holds, in one line
  const char* rowUnit;     // unit of the row keys
  const char* columnUnit;  // unit of the column keys
  const char* valueUnit;   // unit of the cells
  int rows;
  int columns;
  std::span<const double> cells;
  // What the user is told when a key falls outside the table. The texts name this table's
  // limits, but always speak of the coolant temperature and the pipe diameter.
  const char* columnRangeMessage;
  const char* rowRangeMessage;

  double At(int row, int column) const { return cells[static_cast<std::size_t>(row * columns + column)]; }
};

// The outcome of a lookup: the value, or the table's range message when a key is outside it.
// On success row and column name the cell that closes the bracket: the value lies between rows
// row-1 and row and columns column-1 and column (row 0 or column 0 being the keys themselves).
struct TableLookup {
  double value = 0.0;  // 0.0 when the lookup failed
  const char* failure = nullptr;
  int row = 0;
  int column = 0;

  bool Found() const { return failure == nullptr; }
};

// Bilinear lookup. The column key is checked first, so when both keys are outside only the
// column message results. A key that is not a number is outside.
TableLookup Interpolate(const KeyedTable& table, double rowKey, double columnKey);
