#pragma once

#include <span>
#include <string_view>

#include "engine/surface_limits.h"
#include "fields/mode_option.h"

// The columns a batch file may have: the mode, the four option flags, the input fields by the
// slot they feed (named in the field table, fields/field_table.h), and the design settings of a
// row: its norm base, coefficients, product and run. An empty design cell means the default; a
// list does not take the window's settings.
enum class ColumnKind { Mode, Flag, Field, NormBase, DesignNumber, StockList, EqualLayers };

// The design settings a row may give as one number.
enum class DesignNumber {
  None,
  SupportFactor,
  RegionFactor,
  OuterAlpha,
  Compaction,
  LimitIndoorsHot,  // the four surface limits, in the order of kSurfaceLimitMembers
  LimitIndoors,
  LimitOutdoorsMetal,
  LimitOutdoors,
  PipeLength,
  SurfaceArea
};

// The surface limit the number gives, or nullptr where it is none (the limits are read by modes
// 1 and 3 alone).
double SurfaceLimits::*SurfaceLimitOf(DesignNumber which);

struct BatchColumn {
  const char* name;
  const char* russianName;  // folded: lower case, no blanks around
  const char* caption;      // for a table's header and a printed schedule: short, with the unit
  const char* description;  // what the column holds, in full
  ColumnKind kind;
  int slot = 0;                              // Field: the slot and field number
  ModeOption option = ModeOption::Object;    // Flag: the option it sets
  DesignNumber design = DesignNumber::None;  // DesignNumber: the setting it gives
};

// Every input column: the mode, the options, then the fields in slot order.
std::span<const BatchColumn> BatchColumns();

// The column of that name, or nullptr.
const BatchColumn* FindBatchColumn(std::string_view name);
