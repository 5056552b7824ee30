#pragma once

#include <cstddef>

// The most characters a double's shortest text takes: "-2.2250738585072014e-308".
inline constexpr std::size_t kShortestNumberRoom = 24;

// Writes a double as std::to_chars writes it with no format given: the shortest text that reads
// back to the same double, in plain or exponent form, whichever is shorter. `at` must have
// kShortestNumberRoom characters of room, all of which may be written; returns the text's end.
char* WriteShortestNumber(char* at, double value);
