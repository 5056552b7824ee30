#pragma once

#include <array>
#include <string>
#include <vector>

#include "calc_inputs.h"
#include "norm_file.h"

// The heat-flux norms of SP 61.13330.2012 (Tables 2 to 5, and the norms of the supply/return pair
// in a non-walk-through channel), read at start from the data files shipped with the program; a
// corrected copy of a file in the user's folder takes its place.

// Where the table in use came from.
enum class TableOrigin { Missing, Shipped, User };

// A cell of a shipped table that has not yet been compared with the official text of the code.
struct CellToCheck {
  bool flatRow;  // the flat-surface row; otherwise row is the pipe row (1 = the first bore)
  int row;
  int column;  // 1 = the first temperature
};

// Which table of the code a file holds and where it applies: fixed by the program.
struct Sp61TableFile {
  const char* fileName;
  const char* codeTable;  // the table's number in the code, as the record names it
  Location location;      // pipes in the air; the channel's tables leave it unread
  Service service;
  const char* pipeTableName;  // names of the two KeyedTable views, as the record names them
  const char* flatTableName;  // nullptr: the table has no flat-surface row
};

struct Sp61Table {
  Sp61TableFile file;
  TableOrigin origin = TableOrigin::Missing;
  NormFileTable data;
  std::vector<CellToCheck> cellsToCheck;  // of the table in use
  // The user's corrected copy that was there but could not be used, so the shipped table was;
  // empty when there was none or it was used.
  std::string refusedCopy;

  bool Loaded() const { return origin != TableOrigin::Missing; }
  KeyedTable Pipes() const;
  KeyedTable Flat() const;
  bool IsToCheck(bool flatRow, int row, int column) const;
};

struct Sp61Norms {
  std::array<Sp61Table, 4> tables;
  // The pair's norm in a non-walk-through channel: more than 5000 h a year, then 5000 h or less.
  std::array<Sp61Table, 2> channelTables;
  // What the user is told at start, in order: files that could not be read and what was used
  // instead. Empty when every table loaded cleanly.
  std::vector<std::string> messages;

  const Sp61Table& For(Location location, Service service) const;
  const Sp61Table& Channel(Service service) const;
};

// The four files, in the order of the code's tables.
extern const std::array<Sp61TableFile, 4> kSp61TableFiles;
// The two channel files.
extern const std::array<Sp61TableFile, 2> kSp61ChannelFiles;
// The list of shipped cells to check, beside the tables.
inline constexpr const char* kCellsToCheckFile = "sp61_cells_to_check.csv";

// Loads the tables from shippedFolder, each replaced by a file of the same name in userFolder
// when there is one that reads as a table with the same keys. An empty userFolder is not looked
// in. A cell to check is kept for a corrected table only while it has the shipped value.
Sp61Norms LoadSp61Norms(const std::string& shippedFolder, const std::string& userFolder);
