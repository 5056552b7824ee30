/*
 * Turns a fixed order of columns into the column numbers of one list. SchedulePresetColumns walks
 * the table and ColumnOf looks up each number, among the header's columns or among the results.
 * Entries that have no number or no text to show drop out, and the rest keep the table's order,
 * not the list's.
 */
#include "documents/schedule_preset.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace {

// Raise the size along with a new entry: a size too large leaves a zeroed entry at the end, which
// counts as a second Name.
constexpr std::array<PresetColumn, 18> kSchedulePreset = {{
    {PresetSide::Name, nullptr},
    {PresetSide::Input, "pipe_diameter_mm"},
    {PresetSide::Input, "channel_pipe_mm"},
    {PresetSide::Input, "coolant_temp"},
    {PresetSide::Input, "supply_temp"},
    {PresetSide::Input, "return_temp"},
    {PresetSide::Input, "length_m"},
    {PresetSide::Input, "area_m2"},
    {PresetSide::Result, "thickness_mm"},
    {PresetSide::Result, "layers"},
    {PresetSide::Result, "layer_mm"},
    {PresetSide::Result, "installed_mm"},
    {PresetSide::Result, "material_m3"},
    {PresetSide::Result, "cladding_m2"},
    {PresetSide::Result, "q_installed"},
    {PresetSide::Result, "surface_temp_installed"},
    {PresetSide::Result, "check"},
    {PresetSide::Result, "error"},
}};

std::optional<std::size_t> ColumnOf(const ComputedList& list, const PresetColumn& preset) {
  const BatchHeader& header = *list.header;
  switch (preset.side) {
    case PresetSide::Name: return NameColumnOf(header);
    case PresetSide::Input:
      for (std::size_t i = 0; i < header.columns.size(); ++i) {
        // The null test comes first because the name is read through input. string_view compares
        // the text, not the pointers.
        if (header.columns[i].input != nullptr && std::string_view(header.columns[i].input->name) == preset.identifier)
          return i;
      }
      return std::nullopt;
    case PresetSide::Result:
      for (std::size_t k = 0; k < ResultColumns().size(); ++k) {
        // With 5 header columns, result 2 is column 7.
        if (std::string_view(ResultColumns()[k].name) == preset.identifier) return header.columns.size() + k;
      }
      return std::nullopt;
  }
  return std::nullopt;
}

}  // namespace

std::span<const PresetColumn> SchedulePreset() { return kSchedulePreset; }

std::vector<std::size_t> SchedulePresetColumns(const ComputedList& list) {
  std::vector<std::size_t> columns;
  for (const PresetColumn& preset : kSchedulePreset) {
    const std::optional<std::size_t> column = ColumnOf(list, preset);
    if (!column) continue;
    // In a list without sections any_of is false, so at most the name column remains.
    const bool kept = preset.side == PresetSide::Name ||
                      std::any_of(list.sections.begin(), list.sections.end(),
                                  [&](const ListSection& section) { return !list.CellText(section, *column).empty(); });
    if (kept) columns.push_back(*column);
  }
  return columns;
}
