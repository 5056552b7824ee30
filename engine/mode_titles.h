#pragma once

#include <array>

#include "modes.h"

// The heading of each mode, shown above its screen and printed on the report; index = mode.
extern const std::array<const char*, kModeCount> ModeTitles;
