#pragma once

#include <array>
#include <cstddef>

#include "fields/mode_option.h"
#include "ui/control_rect.h"

// The four option toggles of a mode screen. Each is a label on a lowered panel whose text shows
// the state (0 or 1) of one per-mode flag of the engine.
enum class Toggle { Object, Location, Covering, Hours };
inline constexpr std::size_t kToggleCount = 4;

struct ToggleRow {
  const char* panelName;
  ControlRect panel;
  const char* labelName;
  ControlRect label;  // inside the panel
  bool wordWrap;
  ModeOption option;
  const char* question;  // what the toggle asks, as a screen reader names it
  const char* textFor1;  // the question's line, then the answer
  const char* textFor0;
};

// Indexed by Toggle.
extern const std::array<ToggleRow, kToggleCount> ToggleTable;

constexpr std::size_t ToggleIndex(Toggle toggle) {
  return static_cast<std::size_t>(toggle);
}
inline const ToggleRow& ToggleOf(Toggle toggle) {
  return ToggleTable[ToggleIndex(toggle)];
}

// The caption that shows the given state.
inline const char* ToggleText(const ToggleRow& row, int state) {
  return state == 1 ? row.textFor1 : row.textFor0;
}
