/*
 * Finds the Russian caption and description of a list column in the input or result column table.
 * Names are folded before they are compared, so case and surrounding blanks don't matter, and a
 * header column without an input entry falls back to its own name, capitalised.
 */
#include "column_captions.h"

#include "batch_row.h"
#include "column_aliases.h"
#include "number_cell.h"

namespace {

// The first letter in capitals, Latin or Cyrillic (UTF-8 of а..п is D0 B0..BF, р..я D1 80..8F).
std::string Capitalised(std::string text) {
  if (text.empty()) return text;
  const auto first = static_cast<unsigned char>(text[0]);
  if (first >= 'a' && first <= 'z') {
    text[0] = static_cast<char>(first - ('a' - 'A'));
  } else if (text.size() > 1) {
    const auto second = static_cast<unsigned char>(text[1]);
    if (first == 0xD0 && second >= 0xB0 && second <= 0xBF) {
      // Both cases share the lead byte D0 here: а (D0 B0) becomes А (D0 90).
      text[1] = static_cast<char>(second - 0x20);
    } else if (first == 0xD1 && second >= 0x80 && second <= 0x8F) {
      // р..я have the lead byte D1 but their capitals D0, so both bytes change: р (D1 80) becomes
      // Р (D0 A0).
      text[0] = '\xD0';
      text[1] = static_cast<char>(second + 0x20);
    } else if (first == 0xD1 && second == 0x91) {  // ё
      text[0] = '\xD0';
      text[1] = '\x81';
    }
  }
  return text;
}

}  // namespace

ColumnCaptions InputColumnCaptions(std::string_view name) {
  const BatchColumn* column = FindBatchColumn(EnglishColumnName(FoldColumnName(name)));
  if (column == nullptr) return {};
  return {column->caption, column->description};
}

ColumnCaptions ResultColumnCaptions(std::string_view name) {
  const std::string folded = FoldColumnName(name);
  for (const ResultColumn& column : ResultColumns()) {
    if (folded == column.name) return {column.caption, column.description};
  }
  return {};
}

std::string HeaderColumnCaption(const HeaderColumn& column) {
  if (column.input != nullptr) return column.input->caption;
  return Capitalised(std::string(TrimCell(column.name)));
}
