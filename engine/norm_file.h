#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "keyed_table.h"

// A table of heat-flux norms as a data file holds it: a line of column names `dn_mm`,
// `outer_diameter_mm` and the coolant temperatures (°C), then one line per nominal bore with its
// outer diameter (mm) and norms (W/m), then the line `flat,flat` with the norms of a flat surface
// (W/m²). The cells are kept in the layout KeyedTable reads, so the engine interpolates them as
// it does its built-in tables.
struct NormFileTable {
  int columns = 0;                   // grid columns: the row-key column and one per temperature
  std::vector<double> nominalBores;  // DN, mm, one per pipe row
  std::vector<double> pipeGrid;      // row 0 the temperatures, column 0 the outer diameters in m
  std::vector<double> flatGrid;      // row 0 the temperatures; one data row with row key 1

  int PipeRows() const { return static_cast<int>(nominalBores.size()) + 1; }  // with the key row
  // Views over the cells: valid while this table lives and is not changed.
  KeyedTable Pipes(const char* name, const char* columnRange, const char* rowRange) const;
  KeyedTable Flat(const char* name, const char* columnRange) const;
  // Same temperatures, bores and diameters: a corrected copy of a table must keep them.
  bool SameKeys(const NormFileTable& other) const;
};

// Whether a file must end in the flat-surface line: the tables for pipes in the air do, the
// underground tables have none.
enum class FlatRow { Required, Absent };

// A norm file read, or what is wrong with it: the error names the file and the line.
struct NormFileRead {
  NormFileTable table;
  std::string error;  // empty when the file was read

  bool Read() const { return error.empty(); }
};

// Reads the text of a norm file. The separator is the comma; a header line without one but with
// semicolons means semicolons, with decimal commas in the numbers (a Russian spreadsheet's CSV).
// Checks the shape (the column names, as many cells on every line, the flat-surface line last
// where one is required, none where it is absent),
// that every cell is a number (norms above zero) and that temperatures, bores and diameters rise,
// and so do the norms: along each row with the temperature, down each column with the bore
// (where neighbouring bores may share a norm).
NormFileRead ParseNormFile(std::string_view text, std::string_view fileName,
                           FlatRow flatRow = FlatRow::Required);

// The largest norm file read: the shipped tables take about 2 KB, and a table of every bore at
// every degree would still take less than a megabyte.
inline constexpr std::size_t kLargestNormFile = std::size_t{4} << 20;

// Reads and parses the file at path. A path that cannot be opened, that is no regular file (a
// folder, a FIFO, a device) or that is larger than kLargestNormFile is an error as well, with
// the path and the reason.
NormFileRead ReadNormFile(const std::string& path, FlatRow flatRow = FlatRow::Required);
