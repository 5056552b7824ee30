#include "norm_file.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <iterator>
#include <optional>

namespace {

constexpr std::string_view kBoreColumn = "dn_mm";
constexpr std::string_view kDiameterColumn = "outer_diameter_mm";
constexpr std::string_view kFlatRow = "flat";
// Divided, not multiplied by 0.001: 18 / 1000 is the double nearest 0.018, the key a user types.
constexpr double kMillimetresPerMetre = 1000.0;

std::string_view Trimmed(std::string_view text) {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return text;
}

std::vector<std::string_view> Cells(std::string_view line, char separator) {
  std::vector<std::string_view> cells;
  for (;;) {
    const std::size_t end = line.find(separator);
    cells.push_back(Trimmed(line.substr(0, end)));
    if (end == std::string_view::npos) return cells;
    line.remove_prefix(end + 1);
  }
}

// The whole cell as one finite number; a decimal comma only where the separator is not a comma.
std::optional<double> Number(std::string_view cell, bool decimalComma) {
  std::string text(cell);
  if (decimalComma) {
    for (char& c : text) {
      if (c == ',') c = '.';
    }
  }
  double value = 0.0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (text.empty() || error != std::errc() || stop != end || !std::isfinite(value)) return std::nullopt;
  return value;
}

class Parser {
 public:
  Parser(std::string_view fileName, FlatRow flatRow) : fileName_(fileName), flatRow_(flatRow) {}

  NormFileRead Parse(std::string_view text) {
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);  // a spreadsheet's byte-order mark
    int lineNumber = 0;
    bool headerRead = false;
    bool flatRead = false;
    while (!text.empty() && result_.error.empty()) {
      const std::size_t end = text.find('\n');
      const std::string_view line = Trimmed(text.substr(0, end));
      text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
      ++lineNumber;
      if (line.empty()) continue;
      if (!headerRead) {
        Header(line, lineNumber);
        headerRead = true;
      } else if (flatRead) {
        Fail(lineNumber, "после строки flat (плоская поверхность) строк быть не должно");
      } else {
        flatRead = Row(line, lineNumber);
      }
    }
    if (!result_.error.empty()) return std::move(result_);
    if (!headerRead) {
      Fail(lineNumber, "файл пуст: нет строки заголовка");
    } else if (result_.table.nominalBores.empty()) {
      Fail(lineNumber, "нет ни одной строки трубы");
    } else if (!flatRead && flatRow_ == FlatRow::Required) {
      Fail(lineNumber, "нет последней строки flat (плоская поверхность)");
    }
    return std::move(result_);
  }

 private:
  void Fail(int lineNumber, const std::string& what) {
    if (result_.error.empty()) {
      result_.error = std::string(fileName_) + ", строка " + std::to_string(lineNumber) + ": " + what;
    }
  }

  std::optional<double> NumberAt(std::string_view cell, int lineNumber) {
    const std::optional<double> value = Number(cell, separator_ != ',');
    if (!value) Fail(lineNumber, "«" + std::string(cell) + "» не число");
    return value;
  }

  void Header(std::string_view line, int lineNumber) {
    if (line.find(',') == std::string_view::npos && line.find(';') != std::string_view::npos)
      separator_ = ';';
    const std::vector<std::string_view> cells = Cells(line, separator_);
    if (cells.size() < 4 || cells[0] != kBoreColumn || cells[1] != kDiameterColumn) {
      Fail(lineNumber, "заголовок должен быть dn_mm, outer_diameter_mm и не менее двух температур");
      return;
    }
    NormFileTable& table = result_.table;
    width_ = cells.size();
    table.columns = static_cast<int>(width_) - 1;
    table.pipeGrid.push_back(0.0);  // the corner
    for (std::size_t i = 2; i < cells.size(); ++i) {
      const std::optional<double> temperature = NumberAt(cells[i], lineNumber);
      if (!temperature) return;
      if (i > 2 && !(*temperature > table.pipeGrid.back())) {
        Fail(lineNumber, "температуры заголовка должны возрастать: " + std::string(cells[i]));
        return;
      }
      table.pipeGrid.push_back(*temperature);
    }
    table.flatGrid = table.pipeGrid;
  }

  // Reads a bore's line, or the flat-surface line (then returns true).
  bool Row(std::string_view line, int lineNumber) {
    const std::vector<std::string_view> cells = Cells(line, separator_);
    if (cells.size() != width_) {
      Fail(lineNumber,
           "значений " + std::to_string(cells.size()) + ", а столбцов в заголовке " + std::to_string(width_));
      return false;
    }
    NormFileTable& table = result_.table;
    const bool flat = cells[0] == kFlatRow;
    if (flat && flatRow_ == FlatRow::Absent) {
      Fail(lineNumber, "строки flat (плоская поверхность) в этой таблице быть не должно");
      return false;
    }
    std::vector<double>& grid = flat ? table.flatGrid : table.pipeGrid;
    if (flat) {
      if (cells[1] != kFlatRow) {
        Fail(lineNumber, "в строке flat второй столбец тоже должен быть flat");
        return false;
      }
      grid.push_back(1.0);  // the row key of a table of one row
    } else {
      const std::optional<double> bore = NumberAt(cells[0], lineNumber);
      if (!bore) return false;
      const std::optional<double> diameter = NumberAt(cells[1], lineNumber);
      if (!diameter) return false;
      if (!table.nominalBores.empty() && !(*bore > table.nominalBores.back())) {
        Fail(lineNumber, "DN должен возрастать от строки к строке");
        return false;
      }
      const double previousDiameter = table.nominalBores.empty() ? 0.0 : lastDiameterMm_;
      if (!(*diameter > previousDiameter)) {
        Fail(lineNumber, "наружный диаметр должен возрастать от строки к строке и быть больше нуля");
        return false;
      }
      table.nominalBores.push_back(*bore);
      lastDiameterMm_ = *diameter;
      grid.push_back(*diameter / kMillimetresPerMetre);
    }
    for (std::size_t i = 2; i < cells.size(); ++i) {
      const std::optional<double> norm = NumberAt(cells[i], lineNumber);
      if (!norm) return false;
      // A norm of zero would ask for an infinite resistance.
      if (!(*norm > 0.0)) {
        Fail(lineNumber, "норма должна быть больше нуля: " + std::string(cells[i]));
        return false;
      }
      grid.push_back(*norm);
    }
    return flat;
  }

  std::string_view fileName_;
  FlatRow flatRow_;
  char separator_ = ',';
  std::size_t width_ = 0;
  double lastDiameterMm_ = 0.0;
  NormFileRead result_;
};

}  // namespace

KeyedTable NormFileTable::Pipes(const char* name, const char* columnRange, const char* rowRange) const {
  return {name,        "normative heat flux per metre of pipe, read from a data file",
          "m",         "°C",
          "W/m",       PipeRows(),
          columns,     pipeGrid,
          columnRange, rowRange};
}

KeyedTable NormFileTable::Flat(const char* name, const char* columnRange) const {
  return {name,        "normative heat flux of a flat surface, read from a data file",
          "-",         "°C",
          "W/m²",      2,
          columns,     flatGrid,
          columnRange, columnRange};
}

bool NormFileTable::SameKeys(const NormFileTable& other) const {
  if (columns != other.columns || nominalBores != other.nominalBores) return false;
  for (int column = 1; column < columns; ++column) {
    if (pipeGrid[static_cast<std::size_t>(column)] != other.pipeGrid[static_cast<std::size_t>(column)])
      return false;
  }
  for (int row = 1; row < PipeRows(); ++row) {
    const auto at = static_cast<std::size_t>(row * columns);
    if (pipeGrid[at] != other.pipeGrid[at]) return false;
  }
  return true;
}

NormFileRead ParseNormFile(std::string_view text, std::string_view fileName, FlatRow flatRow) {
  return Parser(fileName, flatRow).Parse(text);
}

NormFileRead ReadNormFile(const std::string& path, FlatRow flatRow) {
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    NormFileRead unread;
    unread.error = path + ": файл не открывается";
    return unread;
  }
  const std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  return ParseNormFile(text, path, flatRow);
}
