#pragma once

#include <string_view>

class CalcEngine;

// The recommended surface temperature shown as the hint of the mode-3 field of slot 7. Indoors
// it follows the coolant temperature typed into Edit4 (read as typed: a comma ends the number),
// outdoors the covering.
const char* IndoorSurfaceHint(std::string_view coolantText);
const char* OutdoorSurfaceHint(int metalCover);

// The hint by mode 3's location and covering flags.
const char* RecommendedSurfaceHint(const CalcEngine& engine, std::string_view coolantText);
