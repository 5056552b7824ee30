/*
 * Loads the heat-flux norm tables from data files, lets a user's corrected copy replace a shipped
 * one, and finds the table for a placement. LoadSp61Norms runs LoadTable for each file, then reads
 * the list of cells to check against the shipped tables and carries over those whose value is
 * unchanged in the table in use. Failures do not stop loading: they are collected as messages, and
 * a table without usable data stays Missing, so Loaded() should be asked before its data is used.
 * For and Channel return references into the Sp61Norms object, which must outlive them.
 */
#include "sp61_norms.h"

#include <sys/stat.h>

#include <cerrno>
#include <charconv>
#include <fstream>
#include <optional>
#include <sstream>

#include "refusals.h"

// LoadSp61Norms copies these entries by index, so entry i describes tables[i]. For searches by
// location and service, which makes each pair of the two appear once here.
const std::array<Sp61TableFile, 4> kSp61TableFiles = {{
    {"sp61_outdoor_gt5000.csv", "таблица 2", Location::Outdoors, Service::Over5000Hours, "Sp61OutdoorLong",
     "Sp61OutdoorLongFlat"},
    {"sp61_outdoor_le5000.csv", "таблица 3", Location::Outdoors, Service::UpTo5000Hours, "Sp61OutdoorShort",
     "Sp61OutdoorShortFlat"},
    {"sp61_indoor_gt5000.csv", "таблица 4", Location::Indoors, Service::Over5000Hours, "Sp61IndoorLong",
     "Sp61IndoorLongFlat"},
    {"sp61_indoor_le5000.csv", "таблица 5", Location::Indoors, Service::UpTo5000Hours, "Sp61IndoorShort",
     "Sp61IndoorShortFlat"},
}};

// The order is fixed: Channel() takes index 0 for more than 5000 hours and index 1 otherwise. The
// nullptr makes LoadTable expect no flat row and makes Pipes() choose the channel's refusal texts.
const std::array<Sp61TableFile, 2> kSp61ChannelFiles = {{
    {"sp61_channel_gt5000.csv", "нормы для подземной прокладки в непроходном канале, более 5000 ч",
     Location::Outdoors, Service::Over5000Hours, "Sp61ChannelLong", nullptr},
    {"sp61_channel_le5000.csv", "нормы для подземной прокладки в непроходном канале, 5000 ч и менее",
     Location::Outdoors, Service::UpTo5000Hours, "Sp61ChannelShort", nullptr},
}};

namespace {

std::string InFolder(const std::string& folder, const char* fileName) {
  // The empty test must come first, as back() needs a non-empty string. "data" and "data/" both
  // give "data/name.csv"; an empty folder gives the bare name, relative to the working directory.
  if (folder.empty() || folder.back() == '/') return folder + fileName;
  return folder + '/' + fileName;
}

// Whether the folder holds anything under the name, a link to nowhere included: what is there
// is read, and when it cannot be, the user is told why instead of it being passed over.
bool AnythingAt(const std::string& path) {
  struct stat status {};
  // Errors other than ENOENT, such as EACCES on the folder, count as something being there, so the
  // read is tried and its failure reported.
  return ::lstat(path.c_str(), &status) == 0 || errno != ENOENT;
}

double Cell(const std::vector<double>& grid, int columns, int row, int column) {
  // The grid is stored row by row: with 3 columns, row 2, column 1 is element 7. Indexes are not
  // checked, so they must come from a lookup in a table of the same shape.
  return grid[static_cast<std::size_t>(row * columns + column)];
}

// The grid column of a temperature, or nothing.
std::optional<int> ColumnOf(const NormFileTable& table, double temperature) {
  // Row 0 holds the temperatures from column 1 on. The match is exact, with no nearest value or
  // interpolation.
  for (int column = 1; column < table.columns; ++column) {
    if (Cell(table.pipeGrid, table.columns, 0, column) == temperature) return column;
  }
  return std::nullopt;
}

std::optional<double> Key(const std::string& text) {
  double value = 0.0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  // The whole text must be a number: "150" is accepted, "150 " and "150x" are not. from_chars
  // ignores the locale, so the decimal separator is a point.
  if (text.empty() || error != std::errc() || stop != end) return std::nullopt;
  return value;
}

// Reads the "file,dn_mm,temperature" lines into the lists of the shipped tables; a line that
// names no cell of them is reported and skipped (a table that did not load has its own message).
void ReadCellsToCheck(const std::string& path, std::array<Sp61Table, 4>& tables,
                      std::vector<std::string>& messages) {
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    messages.push_back(path + ": файл не открывается; ячейки, требующие сверки, не отмечаются");
    return;
  }
  std::string line;
  std::getline(file, line);  // the column names
  for (int lineNumber = 2; std::getline(file, line); ++lineNumber) {
    // The file is opened as binary, so a CRLF ending leaves '\r' here; kept, it would make Key
    // refuse the temperature.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty()) continue;
    std::istringstream cells(line);
    std::string fileName, bore, temperature;
    std::getline(cells, fileName, ',');
    std::getline(cells, bore, ',');
    // Takes the rest of the line, so a fourth field ends up in the temperature and the line is
    // reported.
    std::getline(cells, temperature);
    Sp61Table* table = nullptr;
    for (Sp61Table& candidate : tables) {
      if (fileName == candidate.file.fileName) table = &candidate;
    }
    if (table != nullptr && !table->Loaded()) continue;
    const bool flatRow = bore == "flat";
    // The 0.0 only marks the key as present; a flat row has no bore to look up.
    const std::optional<double> boreKey = flatRow ? std::optional<double>(0.0) : Key(bore);
    const std::optional<double> temperatureKey = Key(temperature);
    std::optional<int> column;
    // Row 0 is the temperature row, so here it means that no bore matched. Bore i is in row i + 1:
    // with bores 25 and 50, a 50 gives row 2.
    int row = flatRow ? 1 : 0;
    if (table != nullptr && boreKey && temperatureKey) {
      // The pipe grid supplies the column for a flat row too, so both grids must share their
      // temperature columns.
      column = ColumnOf(table->data, *temperatureKey);
      const std::vector<double>& bores = table->data.nominalBores;
      for (std::size_t i = 0; i < bores.size() && !flatRow; ++i) {
        if (bores[i] == *boreKey) row = static_cast<int>(i) + 1;
      }
    }
    if (!column || row == 0) {
      messages.push_back(path + ", строка " + std::to_string(lineNumber) + ": ячейки «" + line +
                         "» нет в таблицах норм");
      continue;
    }
    table->cellsToCheck.push_back({flatRow, row, *column});
  }
}

}  // namespace

KeyedTable Sp61Table::Pipes() const {
  if (file.flatTableName == nullptr) {
    return data.Pipes(file.pipeTableName, RefusalText(Refusal::Sp61ChannelTemperatureRange),
                      RefusalText(Refusal::Sp61ChannelDiameterRange));
  }
  return data.Pipes(file.pipeTableName, RefusalText(Refusal::Sp61TemperatureRange),
                    RefusalText(Refusal::Sp61DiameterRange));
}

KeyedTable Sp61Table::Flat() const {
  return data.Flat(file.flatTableName, RefusalText(Refusal::Sp61TemperatureRange));
}

bool Sp61Table::IsToCheck(bool flatRow, int row, int column) const {
  for (const CellToCheck& cell : cellsToCheck) {
    // flatRow has to be compared as well, since the flat row and the first bore both have row
    // number 1.
    if (cell.flatRow == flatRow && cell.row == row && cell.column == column) return true;
  }
  return false;
}

const Sp61Table& Sp61Norms::For(Location location, Service service) const {
  for (const Sp61Table& table : tables) {
    if (table.file.location == location && table.file.service == service) return table;
  }
  return tables[0];  // every placement has its table
}

const Sp61Table& Sp61Norms::Channel(Service service) const {
  return channelTables[service == Service::Over5000Hours ? 0 : 1];
}

namespace {

// Loads one table, the user's corrected copy in place of the shipped file when it reads as a
// table with the same keys; what went wrong goes to messages. Returns the shipped table as read.
NormFileTable LoadTable(Sp61Table& table, const std::string& shippedFolder, const std::string& userFolder,
                        std::vector<std::string>& messages) {
  // Stays empty when the shipped file cannot be read; LoadSp61Norms recognises that by the empty
  // pipeGrid.
  NormFileTable shipped;
  const FlatRow flatRow = table.file.flatTableName != nullptr ? FlatRow::Required : FlatRow::Absent;
  NormFileRead read = ReadNormFile(InFolder(shippedFolder, table.file.fileName), flatRow);
  if (read.Read()) {
    table.origin = TableOrigin::Shipped;
    // The copy must come before the move on the next line, which gives the read table away.
    table.data = read.table;
    shipped = std::move(read.table);
  } else {
    messages.push_back(read.error + "; таблица недоступна");
  }
  const std::string userPath = userFolder.empty() ? std::string() : InFolder(userFolder, table.file.fileName);
  if (userPath.empty() || !AnythingAt(userPath)) return shipped;
  NormFileRead corrected = ReadNormFile(userPath, flatRow);
  // At this point table.data still holds the shipped table. If that did not load, there is nothing
  // to compare with, and a copy that reads is accepted with its own keys.
  if (corrected.Read() && table.Loaded() && !corrected.table.SameKeys(table.data)) {
    corrected.error = userPath + ": температуры, DN или диаметры не те, что в таблице из поставки";
  }
  if (!corrected.Read()) {
    table.refusedCopy = userPath;
    messages.push_back(corrected.error +
                       (table.Loaded() ? "; используется таблица из поставки" : "; таблица недоступна"));
    return shipped;
  }
  // Reached only by an accepted copy, so a refused one leaves the shipped data and origin in
  // place.
  table.origin = TableOrigin::User;
  table.data = std::move(corrected.table);
  return shipped;
}

}  // namespace

Sp61Norms LoadSp61Norms(const std::string& shippedFolder, const std::string& userFolder) {
  Sp61Norms norms;
  std::array<NormFileTable, 4> shipped;
  for (std::size_t i = 0; i < kSp61TableFiles.size(); ++i) {
    norms.tables[i].file = kSp61TableFiles[i];
    shipped[i] = LoadTable(norms.tables[i], shippedFolder, userFolder, norms.messages);
  }
  for (std::size_t i = 0; i < kSp61ChannelFiles.size(); ++i) {
    norms.channelTables[i].file = kSp61ChannelFiles[i];
    // The returned shipped table is dropped: the list of cells to check is matched against the
    // four main tables only.
    LoadTable(norms.channelTables[i], shippedFolder, userFolder, norms.messages);
  }

  // The cells to check belong to the shipped files: read them against the shipped tables, then
  // keep, for a corrected table, those whose value it left as shipped.
  std::array<Sp61Table, 4> shippedTables;
  for (std::size_t i = 0; i < norms.tables.size(); ++i) {
    shippedTables[i].file = norms.tables[i].file;
    // A table that failed to load stays Missing here, which makes ReadCellsToCheck pass over its
    // lines silently.
    if (!shipped[i].pipeGrid.empty()) {
      shippedTables[i].origin = TableOrigin::Shipped;
      shippedTables[i].data = std::move(shipped[i]);
    }
  }
  ReadCellsToCheck(InFolder(shippedFolder, kCellsToCheckFile), shippedTables, norms.messages);
  for (std::size_t i = 0; i < norms.tables.size(); ++i) {
    Sp61Table& table = norms.tables[i];
    if (!table.Loaded()) continue;
    const NormFileTable& original = shippedTables[i].data;
    for (const CellToCheck& cell : shippedTables[i].cellsToCheck) {
      const std::vector<double>& grid = cell.flatRow ? table.data.flatGrid : table.data.pipeGrid;
      const std::vector<double>& shippedGrid = cell.flatRow ? original.flatGrid : original.pipeGrid;
      // A shipped 27 that the user's copy keeps at 27 remains to be checked; changed to 25, it is
      // dropped. The same row and column fit both grids because LoadTable refused copies with
      // other keys. With the shipped table in use, the values are equal and the cells stay.
      if (Cell(grid, table.data.columns, cell.row, cell.column) ==
          Cell(shippedGrid, original.columns, cell.row, cell.column)) {
        table.cellsToCheck.push_back(cell);
      }
    }
  }
  return norms;
}
