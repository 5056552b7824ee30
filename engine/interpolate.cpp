#include <cmath>

#include "keyed_table.h"
#include "number_format.h"

namespace {

// The range check of each key. A key that is not a number is out of range too: the searches
// below would otherwise find no row or column.
bool InRange(double key, double first, double last) {
  return key >= first && key <= last;
}

std::string CoolantRangeMessage(double first, double last) {
  return "Температура теплоносителя\nдолжна быть от " + FormatFixed(first, 1, 0) + "C до " +
         FormatFixed(last, 1, 0) + "C";
}

std::string DiameterRangeMessage(double first, double last) {
  return "Диаметр трубы должен быть от " + FormatFixed(first, 5, 3) + "м до " + FormatFixed(last, 5, 3) + "м";
}

// First index in 1..count-1 whose key is not below the wanted key, allowing 1e-7 of rounding.
template <typename KeyAt>
int FirstNotBelow(int count, double factor, double key, KeyAt keyAt) {
  for (int i = 1; i < count; ++i) {
    if (factor * (keyAt(i) - key) > -1e-7) return i;
  }
  return count - 1;
}

}  // namespace

double Interpolate(const KeyedTable& table, double rowKey, double columnKey, std::string& lookupMessage) {
  const int rows = table.rows;
  const int columns = table.columns;
  const auto& g = table;
  const double columnFactor = g.At(0, 2) >= g.At(0, 1) ? 1.0 : -1.0;
  const double rowFactor = rows == 2 || g.At(2, 0) >= g.At(1, 0) ? 1.0 : -1.0;

  if (!InRange(columnKey, g.At(0, 1), g.At(0, columns - 1))) {
    lookupMessage = CoolantRangeMessage(g.At(0, 1), g.At(0, columns - 1));
    return 0.0;
  }
  if (!InRange(rowKey, g.At(1, 0), g.At(rows - 1, 0))) {
    lookupMessage = DiameterRangeMessage(g.At(1, 0), g.At(rows - 1, 0));
    return 0.0;
  }

  const int r = FirstNotBelow(rows, rowFactor, rowKey, [&](int i) { return g.At(i, 0); });
  const int c = FirstNotBelow(columns, columnFactor, columnKey, [&](int j) { return g.At(0, j); });

  // Row 0 and column 0 take part like any other: at the first data row or column the previous
  // one is the key row or column, whose key is the corner's 0.
  const double rowSpan = g.At(r, 0) - g.At(r - 1, 0);
  const double rowShare = rowKey - g.At(r - 1, 0);
  const double p = rowShare * (g.At(r, c - 1) - g.At(r - 1, c - 1)) / rowSpan + g.At(r - 1, c - 1);
  const double q = rowShare * (g.At(r, c) - g.At(r - 1, c)) / rowSpan + g.At(r - 1, c);
  return (columnKey - g.At(0, c - 1)) * (q - p) / (g.At(0, c) - g.At(0, c - 1)) + p;
}
