#pragma once

#include <array>
#include <span>

// One input field: caption panel Panel<slot> holding edit box Edit<slot>. Geometry in pixels.
struct FieldSpec {
  int slot;
  const char* caption;
  int panelWidth;
  int editLeft;
  int editWidth;
  const char* initialText;
  bool readOnly;
  const char* hint;  // always-shown hint on panel and edit, or nullptr
};

inline constexpr int kFieldCount = 29;
inline constexpr int kFieldPanelHeight = 24;
inline constexpr int kEditTop = 3;
inline constexpr int kEditCreatedHeight = 23;
inline constexpr int kEditPlacedHeight = 18;

// Every slot 1..32 except 2, 22 and 26 has a field.
extern const std::array<FieldSpec, kFieldCount> FieldTable;

// The field of a slot, or nullptr for a slot without one.
const FieldSpec* FindField(int slot);

// The text a field's edit box holds at start ("" for a slot without a field).
const char* InitialFieldText(int slot);
