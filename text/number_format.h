#pragma once

#include <string>

// printf's "%<width>.<precision>f" in the C locale, whatever locale the process runs in.
std::string FormatFixed(double value, int width, int precision);
// The same appended to a text, with its point as a comma.
void AppendFixedWithComma(std::string& out, double value, int width, int precision);
