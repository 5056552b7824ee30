#pragma once

#include <span>
#include <string>
#include <string_view>

// Russian names a batch file may use for the input columns, as engineers name them in a
// Russian-locale spreadsheet.
struct ColumnAlias {
  const char* russian;  // folded: lower case, no surrounding blanks
  const char* english;  // the column's own name
};

std::span<const ColumnAlias> ColumnAliases();

// A column name as it is compared: surrounding blanks removed, Latin and Cyrillic letters in
// lower case (Ё as ё).
std::string FoldColumnName(std::string_view name);

// The English name for a folded Russian alias, or the folded name itself.
std::string_view EnglishColumnName(std::string_view folded);
