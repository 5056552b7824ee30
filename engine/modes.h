#pragma once

// Mode 0 means "no mode chosen yet"; modes 1..5 are the five calculations.
inline constexpr int kModeCount = 6;
inline constexpr int kFirstMode = 1;
inline constexpr int kLastMode = 5;
