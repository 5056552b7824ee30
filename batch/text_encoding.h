#pragma once

#include <string>
#include <string_view>

// True when the bytes are well-formed UTF-8 (no overlong forms, no surrogates).
bool IsValidUtf8(std::string_view bytes);

// Utf8SequenceLength and AppendValidUtf8 are the engine's (engine/utf8_text.h): its messages
// quote outside text too.

// Appends Windows-1251 bytes, the default of a Russian-locale spreadsheet's CSV, as UTF-8.
void AppendWindows1251AsUtf8(std::string& out, std::string_view bytes);
