#pragma once

#include <string>
#include <string_view>

#include "batch_header.h"

// What a list column is shown and printed under: a short Russian caption with the unit for a
// table's header, and what the column holds in full for its hint. Both come from the column's
// one row in the input column table (batch_columns.h, the fields' own in fields/field_table.h)
// or the result column table (batch_row.h); a file keeps writing the identifiers.
struct ColumnCaptions {
  const char* caption = nullptr;
  const char* description = nullptr;
};

// Input and result columns are looked up apart, as k_supports names one of each. name: the
// column's identifier or its Russian name, in any case; both nullptr when it is no such column.
ColumnCaptions InputColumnCaptions(std::string_view name);
ColumnCaptions ResultColumnCaptions(std::string_view name);

// The caption a header column of a list is shown under: an input's caption, or a column carried
// through the list under its own name as the file writes it, its first letter a capital.
std::string HeaderColumnCaption(const HeaderColumn& column);
