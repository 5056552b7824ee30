#pragma once

#include <string>
#include <string_view>

// The length of the well-formed UTF-8 sequence at the start of the bytes, 0 when there is none
// (no overlong forms, no surrogates).
std::size_t Utf8SequenceLength(std::string_view bytes);

// Appends the bytes with every byte that is not part of well-formed UTF-8 as U+FFFD.
void AppendValidUtf8(std::string& out, std::string_view bytes);

// Appends Windows-1251 bytes, the default of a Russian-locale spreadsheet's CSV, as UTF-8.
void AppendWindows1251AsUtf8(std::string& out, std::string_view bytes);
