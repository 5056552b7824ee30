#pragma once

#include <span>
#include <string_view>

#include "fields/mode_option.h"

// The columns a batch file may have: the mode, the four option flags, and the input fields by
// the slot they feed; the field columns are named in the field table (fields/field_table.h).
enum class ColumnKind { Mode, Flag, Field };

struct BatchColumn {
  const char* name;
  const char* russianName;  // folded: lower case, no blanks around
  ColumnKind kind;
  int slot;                     // Field: the slot and field number
  ModeOption option;            // Flag: the option it sets
};

// Every input column: the mode, the options, then the fields in slot order.
std::span<const BatchColumn> BatchColumns();

// The column of that name, or nullptr.
const BatchColumn* FindBatchColumn(std::string_view name);
