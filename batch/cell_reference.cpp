/*
 * Converts column letters to a number from 0 and back, as base 26 with digits 1 to 26.
 */
#include "cell_reference.h"

#include "xlsx_reader.h"

long ReferenceColumn(std::string_view reference) {
  long column = 0;
  std::size_t i = 0;
  for (; i < reference.size() && reference[i] >= 'A' && reference[i] <= 'Z'; ++i) {
    column = column * 26 + (reference[i] - 'A' + 1);
    // Checked at each letter, so a long run ends before column grows further.
    if (column > XlsxReader::kMostColumns) return -1;
  }
  return i == 0 ? -1 : column - 1;
}

std::string CellReference(std::size_t column, std::int64_t row) {
  std::string letters;
  // Column 26 starts at n = 27: A, then n = 1: A, giving AA.
  for (std::size_t n = column + 1; n > 0; n = (n - 1) / 26) {
    letters.insert(letters.begin(), static_cast<char>('A' + (n - 1) % 26));
  }
  return letters + std::to_string(row);
}
