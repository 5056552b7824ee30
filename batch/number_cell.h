#pragma once

#include <string>
#include <string_view>

namespace cell_blanks {

// Whether a byte may be all or part of a blank: ASCII white space (with every other control
// byte, to keep the test short) or a byte of the no-break space.
inline bool MayBeBlank(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return byte <= 0x20 || byte == 0xC2 || byte == 0xA0;
}

std::string_view TrimBlanks(std::string_view cell);

}  // namespace cell_blanks

// Blanks around a cell (space, tab, no-break space) carry nothing; returns the text between them.
inline std::string_view TrimCell(std::string_view cell) {
  // Nearly every cell starts and ends with a byte that can be no blank.
  if (!cell.empty() && !cell_blanks::MayBeBlank(cell.front()) && !cell_blanks::MayBeBlank(cell.back())) return cell;
  return cell_blanks::TrimBlanks(cell);
}

// True when the whole text, with its first comma taken as the decimal point, is one number by
// the window's reading rule: an optional sign, digits with at most one point (one digit at
// least), an optional exponent. The window would silently read "−40" (Unicode minus) or
// "1 020" as 0 or 1; a list must not.
bool IsWholeNumberText(std::string_view trimmed);

// The cell of a number with a decimal comma and the given decimals (0 to 6), rounded exactly as
// printf rounds the double; empty when the value is not finite.
void SetDecimalCell(std::string& cell, double value, int decimals);
