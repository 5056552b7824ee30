#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// Cells of separated values as spreadsheet programs read them (RFC 4180).

// Appends one cell, quoted where it holds a separator, a quote or a line break.
void AppendCsvCell(std::string& out, std::string_view cell, char separator = ';');

// The most bytes a cell can take written: each byte doubled, or a NUL's three, and two quotes.
inline std::size_t CsvCellRoom(std::string_view cell) { return 3 * cell.size() + 2; }

// Writes one cell as AppendCsvCell does at out, which has CsvCellRoom(cell) bytes of room;
// returns where the cell ends.
char* PutCsvCell(char* out, std::string_view cell, char separator = ';');

// Appends the cells as one ";"-separated line ending in LF.
void AppendCsvLine(std::string& out, const std::vector<std::string>& cells);
