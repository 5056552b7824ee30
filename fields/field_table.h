#pragma once

#include <array>

#include "fields/param_set.h"

// Slots 0..32 can have a field (slots 33 and 34 never have one).
inline constexpr int kFieldSlotLimit = 33;

// How a field shows its slot: as stored, or a length stored in metres shown in millimetres.
enum class ScreenUnit { AsStored, Millimetres };

// The list a click on a read-only field opens to fill it.
enum class FieldList { None, Diameters, SupplyTemperatures };

// Where a mode's screen puts a field: the panel's left and top edges in client pixels.
struct Placement {
  int mode;  // 0 marks an unused entry
  int left;
  int top;
};
inline constexpr int kMostPlacements = 4;  // fields 1 and 3 stand on the screens of modes 1 to 4

// The column of lavior-calc that types into a field: its own name, the name a Russian-locale
// spreadsheet may give it (lower case, no blanks around), the caption a table's header and a
// printed schedule show (short, with the unit) and what it holds in full; all nullptr for none.
struct BatchColumnName {
  const char* english;
  const char* russian;
  const char* caption;
  const char* description;
};
inline constexpr BatchColumnName kNoColumn{nullptr, nullptr, nullptr, nullptr};

// One input field: caption panel Panel<slot> holding edit box Edit<slot>. Geometry in pixels.
struct FieldRow {
  int slot;
  const char* caption;
  int panelWidth;
  int editLeft;
  int editWidth;
  const char* initialText;
  bool readOnly;
  const char* hint;  // always-shown hint on panel and edit, or nullptr
  ScreenUnit unit;
  FieldList pickList;
  BatchColumnName batchColumn;
  std::array<Placement, kMostPlacements> placements;  // unused entries have mode 0
};

inline constexpr int kFieldCount = 29;
inline constexpr int kFieldPanelHeight = 24;
inline constexpr int kEditTop = 3;
inline constexpr int kEditCreatedHeight = 23;
inline constexpr int kEditPlacedHeight = 18;

// Every slot 1..32 except slot::Alpha, slot::ChannelAlpha and 26 has a field; slot order.
extern const std::array<FieldRow, kFieldCount> FieldTable;

// The field of a slot, or nullptr for a slot without one.
const FieldRow* FindField(int slot);

// The form's Panel2, Panel22 and Panel26 are decoration: those slots never have a field.
bool SlotHasField(int slot);

// The text a field's edit box holds at start ("" for a slot without a field).
const char* InitialFieldText(int slot);

// Where the screen of the mode puts the field of the slot, or nullptr when it is not on it.
const Placement* PlacementOf(int mode, int slot);
inline bool OnScreen(int mode, int slot) {
  return PlacementOf(mode, slot) != nullptr;
}

// Lengths are metres inside; a diameter typed in millimetres is stored times 0.001 and shown
// times 1000 (the two factors are kept as they are, so a stored value round-trips exactly as
// it always has).
inline constexpr double kMillimetresPerMetre = 1000.0;
inline constexpr double kMetresPerMillimetre = 0.001;
inline double MetresToMillimetres(double metres) {
  return metres * kMillimetresPerMetre;
}

// A value read from the slot's field as it is stored, and a stored value as the field and the
// report show it.
double StoredValue(int slot, double typed);
double ShownValue(int slot, double stored);
