#pragma once

#include "fields/mode_option.h"

// What sets the modes apart outside their calculations: on the screen, in the report and in
// the batch calculator.
inline constexpr int kNormLossMode = 1;      // shows the norm it looked up in its read-only field
inline constexpr int kCondensationMode = 2;  // a cold object is always indoors
inline constexpr int kSurfaceMode = 3;       // its surface field carries the recommended temperature
inline constexpr int kChannelMode = 5;       // two pipes in a channel: own diameters, own report

// An option the user cannot change in the mode: the condensation mode stays indoors.
constexpr bool OptionIsFixed(ModeOption option, int mode) {
  return option == ModeOption::Location && mode == kCondensationMode;
}

// Modes 4 and 5 have no object, location or covering to choose; modes 1 and 5 ask for the
// operating hours.
constexpr bool ShowsObjectOptions(int mode) {
  return mode < 4;
}
constexpr bool ShowsHoursOption(int mode) {
  return mode == kNormLossMode || mode == kChannelMode;
}
