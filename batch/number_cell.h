#pragma once

#include <string>
#include <string_view>

// Blanks around a cell (space, tab, no-break space) carry nothing; returns the text between them.
std::string_view TrimCell(std::string_view cell);

// True when the whole text, with its first comma taken as the decimal point, is one number by
// the window's reading rule: an optional sign, digits with at most one point (one digit at
// least), an optional exponent. The window would silently read "−40" (Unicode minus) or
// "1 020" as 0 or 1; a list must not.
bool IsWholeNumberText(std::string_view trimmed);

// The cell of a number with a decimal comma and the given decimals (0 to 6), rounded exactly as
// printf rounds the double; empty when the value is not finite.
void SetDecimalCell(std::string& cell, double value, int decimals);
