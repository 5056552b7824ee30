#pragma once

#include <span>
#include <string>
#include <string_view>

#include "batch/batch_columns.h"

// The few values some columns take, and the words the table shows for them: the file keeps
// "1" or "sp61", the engineer reads «труба» or «СП 61.13330.2012».
struct CellChoice {
  const char* value;  // as the file holds it
  const char* words;  // as the table shows it
};

// The named choices of a column (the mode, the options, the norms, the layers); empty for any
// other column.
std::span<const CellChoice> ChoicesOf(const BatchColumn& column);

// The words for a cell's text, or "" when the text is none of the column's values.
std::string ChoiceWords(const BatchColumn& column, std::string_view text);
