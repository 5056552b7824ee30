#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// A worksheet cell's reference: "B12" is column 1 (from 0) of row 12 (from 1).

// The column of the reference's letters; -1 for no letters or a column beyond a sheet's last.
long ReferenceColumn(std::string_view reference);

// The reference of a column (from 0) and a row (from 1).
std::string CellReference(std::size_t column, std::int64_t row);
