#pragma once

#include <string>
#include <string_view>

// Appends a UTF-8 text as a JSON string: quotes, backslashes and control characters escaped,
// everything else as it is. Runs that need no escape go in one piece; most texts written are
// Russian labels with nothing to escape at all.
void AppendJsonString(std::string& text, std::string_view value);
