#pragma once

#include <string_view>

#include "text_buffer.h"

// Appends a UTF-8 text as a JSON string: quotes, backslashes and control characters escaped,
// everything else as it is. Runs that need no escape go in one piece; most texts written are
// Russian labels with nothing to escape at all.
void AppendJsonString(TextBuffer& text, std::string_view value);
