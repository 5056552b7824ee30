#pragma once

#include <span>
#include <string>

// A grid of doubles whose row 0 holds the column keys and whose column 0 holds the row keys;
// the corner cell is 0. Cells are stored row after row.
struct KeyedTable {
  const char* name;
  const char* note;        // what the table holds, in one line
  const char* rowUnit;     // unit of the row keys
  const char* columnUnit;  // unit of the column keys
  const char* valueUnit;   // unit of the cells
  int rows;
  int columns;
  std::span<const double> cells;

  double At(int row, int column) const { return cells[static_cast<std::size_t>(row * columns + column)]; }
};

// Bilinear lookup. Returns the interpolated value, or 0.0 after writing the range message
// into lookupMessage (left untouched on success). The column key is checked first.
double Interpolate(const KeyedTable& table, double rowKey, double columnKey, std::string& lookupMessage);
