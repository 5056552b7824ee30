#pragma once

#include <string_view>

// What a result column holds, in Russian, for its header's hint; nullptr for a column not named here.
const char* ResultColumnCaption(std::string_view name);
