#include "iteration_limits.h"
#include "keyed_table.h"

namespace {

bool InRange(double key, double first, double last) {
  return key >= first && key <= last;
}

// First index in 1..count-1 whose key is not below the wanted key, allowing for rounding in
// the key. The range check has made sure there is one.
template <typename KeyAt>
int FirstNotBelow(int count, double key, KeyAt keyAt) {
  for (int i = 1; i < count; ++i) {
    if (keyAt(i) - key > -limits::kTableKeyRounding) return i;
  }
  return count - 1;
}

}  // namespace

TableLookup Interpolate(const KeyedTable& table, double rowKey, double columnKey) {
  const int rows = table.rows;
  const int columns = table.columns;
  const auto& g = table;

  if (!InRange(columnKey, g.At(0, 1), g.At(0, columns - 1))) return {0.0, table.columnRangeMessage};
  if (!InRange(rowKey, g.At(1, 0), g.At(rows - 1, 0))) return {0.0, table.rowRangeMessage};

  const int r = FirstNotBelow(rows, rowKey, [&](int i) { return g.At(i, 0); });
  const int c = FirstNotBelow(columns, columnKey, [&](int j) { return g.At(0, j); });

  // Row 0 and column 0 take part like any other: at the first data row or column the previous
  // one is the key row or column, whose key is the corner's 0.
  const double rowSpan = g.At(r, 0) - g.At(r - 1, 0);
  const double rowShare = rowKey - g.At(r - 1, 0);
  const double p = rowShare * (g.At(r, c - 1) - g.At(r - 1, c - 1)) / rowSpan + g.At(r - 1, c - 1);
  const double q = rowShare * (g.At(r, c) - g.At(r - 1, c)) / rowSpan + g.At(r - 1, c);
  return {(columnKey - g.At(0, c - 1)) * (q - p) / (g.At(0, c) - g.At(0, c - 1)) + p, nullptr, r, c};
}
