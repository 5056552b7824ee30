#pragma once

#include <string>

// Appends a double as std::to_chars writes it with no format given: the shortest text that reads
// back to the same double, in plain or exponent form, whichever is shorter.
void AppendShortestNumber(std::string& out, double value);
