#pragma once

#include <string>
#include <string_view>

// True when the bytes are well-formed UTF-8 (no overlong forms, no surrogates).
bool IsValidUtf8(std::string_view bytes);

// Utf8SequenceLength, AppendValidUtf8 and AppendWindows1251AsUtf8 are the engine's
// (engine/utf8_text.h): its messages quote outside text too.
