#pragma once

#include <span>
#include <vector>

#include "documents/list_sections.h"

// Which columns an insulation schedule (ведомость) has, in its order: the section, the pipe and
// medium, the run, the thickness and the layers ordered, the amounts, the heat flux and surface
// temperature at the installed thickness, and the check with its reason.
enum class PresetSide { Name, Input, Result };

struct PresetColumn {
  PresetSide side;
  const char* identifier;  // an input or result column's identifier; nullptr for the name
};

std::span<const PresetColumn> SchedulePreset();

// The preset's columns in the list window's numbering (the header's columns, then the results):
// those the list has, less the ones every printed row leaves empty (no channel in the list, no
// refused row).
std::vector<std::size_t> SchedulePresetColumns(const ComputedList& list);
