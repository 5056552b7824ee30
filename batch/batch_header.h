#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "batch_columns.h"
#include "input_record.h"

// A header column: an input of the calculation, or any other column, carried through unchanged.
struct HeaderColumn {
  std::string name;          // as the header writes it
  const BatchColumn* input;  // nullptr for a carried column
};

struct BatchHeader {
  std::vector<HeaderColumn> columns;
  std::size_t modeIndex = 0;
  std::optional<std::size_t> nameIndex;  // the column reports are named after
};

// Understands the header row: names compared without case or surrounding blanks, Russian
// aliases, trailing empty cells dropped. Returns why no row can be computed, or nothing: a missing
// mode column, an input given twice, a name within two letters of an input's name (a misspelt
// input must not fall back to its default unnoticed), or a missing name column.
Fault ReadBatchHeader(const InputRecord& record, std::string_view nameColumn, BatchHeader& header);

// A name or cell as messages quote it: at most kMostQuotedCharacters characters, valid UTF-8.
std::string QuotedName(std::string_view name);
