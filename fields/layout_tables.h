#pragma once

#include <array>

#include "engine/param_set.h"

// Slots 0..32 have a column in the layout tables (slots 33 and 34 never have a field).
inline constexpr int kFieldSlotLimit = 33;

using LayoutRow = std::array<int, kFieldSlotLimit>;
using LayoutTable = std::array<LayoutRow, kModeCount>;

// PanelLeft[m][i]: left edge of field i's panel on mode m's screen, 0 = not on that screen.
// PanelTop[m][i]: its top, measured from a line 64 pixels below the client top.
extern const LayoutTable PanelLeft;
extern const LayoutTable PanelTop;
inline constexpr int kPanelTopOrigin = 64;

// Slots 2, 22 and 26 never have a field; the form's Panel2, Panel22 and Panel26 are decoration.
constexpr bool SlotHasField(int slot) {
  return slot >= 1 && slot <= 32 && slot != 2 && slot != 22 && slot != 26;
}
