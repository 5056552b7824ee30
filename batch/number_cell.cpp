/*
 * Trims blanks off a cell, tests whether what is left is one number, and writes a double as
 * decimal-comma text. TrimCell in the header comes here only for empty cells and those whose first
 * or last byte might belong to a blank.
 */
#include "number_cell.h"

#include <cmath>

#include "fields/field_text.h"
#include "text/number_format.h"

namespace {

bool IsAsciiBlank(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

}  // namespace

std::string_view cell_blanks::TrimBlanks(std::string_view cell) {
  // Removed only as a pair of bytes: a cell ending in the Cyrillic letter Р (D0 A0) gets here
  // because of its A0 and must keep it.
  constexpr std::string_view kNoBreakSpace = "\xC2\xA0";
  for (;;) {
    if (!cell.empty() && IsAsciiBlank(cell.front())) {
      cell.remove_prefix(1);
    } else if (cell.starts_with(kNoBreakSpace)) {
      cell.remove_prefix(kNoBreakSpace.size());
    } else {
      break;
    }
  }
  for (;;) {
    if (!cell.empty() && IsAsciiBlank(cell.back())) {
      cell.remove_suffix(1);
    } else if (cell.ends_with(kNoBreakSpace)) {
      cell.remove_suffix(kNoBreakSpace.size());
    } else {
      break;
    }
  }
  return cell;
}

bool IsWholeNumberText(std::string_view text) {
  // The rule skips white space before the number; a cell's blanks are trimmed before it gets here.
  return !text.empty() && FieldNumberTextLength(text) == text.size();
}

void SetDecimalCell(std::string& cell, double value, int decimals) {
  cell.clear();
  if (std::isfinite(value)) AppendFixedWithComma(cell, value, 0, decimals);
}
