/*
 * Turns a text table of heat-flux norms into the grids that KeyedTable views read. ReadNormFile
 * loads the bytes and passes them to ParseNormFile, which runs a new Parser over them line by
 * line: the header fixes the separator, the width and the temperature row, and each later line
 * adds one grid row. The first fault found is kept as the error and ends the parsing, so a table
 * counts only when its error is empty.
 */
#include "norm_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>

#include "quoted_excerpt.h"
#include "system_reasons.h"

namespace {

constexpr std::string_view kBoreColumn = "dn_mm";
constexpr std::string_view kDiameterColumn = "outer_diameter_mm";
constexpr std::string_view kFlatRow = "flat";
// Divided, not multiplied by 0.001: 18 / 1000 is the double nearest 0.018, the key a user types.
constexpr double kMillimetresPerMetre = 1000.0;

// Dropping '\r' lets files with CRLF line ends parse like the others. The result is a view into
// the caller's text, not a copy.
std::string_view Trimmed(std::string_view text) {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return text;
}

// Empty cells are kept, so "a;;b" gives three cells and a missing value can't shift its
// neighbours. Quotes have no special meaning.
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
  // Copied because the comma is replaced in place, while the cell is a view of the file's text.
  std::string text(cell);
  if (decimalComma) {
    for (char& c : text) {
      if (c == ',') c = '.';
    }
  }
  double value = 0.0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  // from_chars stops at the first character it can't use, so "12abc" leaves stop before end and is
  // refused. It also accepts "inf" and "nan", which isfinite turns away.
  if (text.empty() || error != std::errc() || stop != end || !std::isfinite(value)) return std::nullopt;
  return value;
}

// Good for one Parse call: the header and the rows build up state in the members, and the result
// is moved out at the end. The file name is held as a view and must outlive the parser.
class Parser {
 public:
  Parser(std::string_view fileName, FlatRow flatRow) : fileName_(fileName), flatRow_(flatRow) {}

  NormFileRead Parse(std::string_view text) {
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);  // a spreadsheet's byte-order mark
    int lineNumber = 0;
    bool headerRead = false;
    bool flatRead = false;
    // An error set by Header or Row ends the loop here, so no row is read against a header that
    // failed.
    while (!text.empty() && result_.error.empty()) {
      const std::size_t end = text.find('\n');
      const std::string_view line = Trimmed(text.substr(0, end));
      text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
      // Counted before blank lines are skipped, so the number in a message matches the one a text
      // editor shows.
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
    // The table may be half filled at this point; the error tells the caller not to use it.
    if (!result_.error.empty()) return std::move(result_);
    if (!headerRead) {
      Fail(lineNumber, "файл пуст: нет строки заголовка");
    } else if (result_.table.nominalBores.empty()) {
      // Also reached when the file holds a flat line but no bores, as a flat line adds nothing to
      // nominalBores.
      Fail(lineNumber, "нет ни одной строки трубы");
    } else if (!flatRead && flatRow_ == FlatRow::Required) {
      Fail(lineNumber, "нет последней строки flat (плоская поверхность)");
    }
    return std::move(result_);
  }

 private:
  void Fail(int lineNumber, const std::string& what) {
    // The first error wins, so a later one can't hide the cause.
    if (result_.error.empty()) {
      result_.error = std::string(fileName_) + ", строка " + std::to_string(lineNumber) + ": " + what;
    }
  }

  // A norm cell's fault, named by its line and by its column as a spreadsheet counts them.
  void FailAt(int lineNumber, std::size_t cellIndex, const std::string& what) {
    if (!result_.error.empty()) return;
    // cellIndex counts from 0 and must be at least 2, past the two key columns. Index 2 is
    // reported as column 3 and takes the first temperature name.
    result_.error = std::string(fileName_) + ", строка " + std::to_string(lineNumber) + ", столбец " +
                    std::to_string(cellIndex + 1) + " (" + temperatureNames_[cellIndex - 2] + " °C): " + what;
  }

  std::optional<double> NumberAt(std::string_view cell, int lineNumber) {
    // With the comma as separator a cell can't contain one, so decimal commas matter only for
    // semicolon files.
    const std::optional<double> value = Number(cell, separator_ != ',');
    if (!value) Fail(lineNumber, "«" + QuotedExcerpt(cell) + "» не число");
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
    // Bore and outer diameter share no grid column: the bores go to nominalBores and the diameter
    // is the row key. The header dn_mm,outer_diameter_mm,50,100 has width 4 and gives columns = 3
    // and the key row 0, 50, 100.
    table.columns = static_cast<int>(width_) - 1;
    table.pipeGrid.push_back(0.0);  // the corner
    for (std::size_t i = 2; i < cells.size(); ++i) {
      const std::optional<double> temperature = NumberAt(cells[i], lineNumber);
      if (!temperature) return;
      // The first temperature is not compared, because back() is then the corner's 0 and not a
      // temperature; it may therefore be zero or negative.
      if (i > 2 && !(*temperature > table.pipeGrid.back())) {
        Fail(lineNumber, "температуры заголовка должны возрастать: " + QuotedExcerpt(cells[i]));
        return;
      }
      table.pipeGrid.push_back(*temperature);
      temperatureNames_.push_back(QuotedExcerpt(cells[i]));
    }
    // Copied after the loop, so both grids start with the same complete temperature row before any
    // norms are added.
    table.flatGrid = table.pipeGrid;
  }

  // Reads a bore's line, or the flat-surface line (then returns true).
  bool Row(std::string_view line, int lineNumber) {
    const std::vector<std::string_view> cells = Cells(line, separator_);
    // Equal width is what allows the fixed indexes below, keeps the grid rectangular and lines the
    // cells up with the row above.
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
      // The first pipe row is compared with 0, which makes one test cover both the rising order
      // and a positive diameter.
      const double previousDiameter = table.nominalBores.empty() ? 0.0 : lastDiameterMm_;
      if (!(*diameter > previousDiameter)) {
        Fail(lineNumber, "наружный диаметр должен возрастать от строки к строке и быть больше нуля");
        return false;
      }
      table.nominalBores.push_back(*bore);
      lastDiameterMm_ = *diameter;
      // The row key is in metres while the file gives millimetres: 108 becomes 0.108. The order
      // check above stays in the file's own unit.
      grid.push_back(*diameter / kMillimetresPerMetre);
    }
    std::vector<double> norms;
    for (std::size_t i = 2; i < cells.size(); ++i) {
      const std::optional<double> norm = NumberAt(cells[i], lineNumber);
      if (!norm) return false;
      // A norm of zero would ask for an infinite resistance.
      if (!(*norm > 0.0)) {
        Fail(lineNumber, "норма должна быть больше нуля: " + QuotedExcerpt(cells[i]));
        return false;
      }
      // norms holds just the cells to the left at this moment, so the check has to come before the
      // push.
      if (!RisesWithNeighbours(*norm, norms, flat, cells, i, lineNumber)) return false;
      norms.push_back(*norm);
      grid.push_back(*norm);
    }
    if (!flat) {
      // Kept for pipe rows only, for comparison with the next one. The two key cells are left out
      // of previousCells_ so that both vectors share one index.
      previousNorms_ = std::move(norms);
      previousCells_.assign(cells.begin() + 2, cells.end());
    }
    // True tells Parse that the table is complete, and any further line that is not blank is then
    // an error.
    return flat;
  }

  // Every row and column of the code's tables rises: a hotter coolant loses more, and so does a
  // wider pipe (two neighbouring bores may share a norm). A cell that breaks this is a typo that
  // interpolation would carry into the thickness unnoticed.
  bool RisesWithNeighbours(double norm, const std::vector<double>& leftNorms, bool flat,
                           const std::vector<std::string_view>& cells, std::size_t i, int lineNumber) {
    // Strict along the row: 10 followed by 10 is refused, unlike equal norms one above the other.
    if (!leftNorms.empty() && !(norm > leftNorms.back())) {
      FailAt(lineNumber, i,
             "норма «" + QuotedExcerpt(cells[i]) + "» не больше нормы левее («" +
                 QuotedExcerpt(cells[i - 1]) + "»): нормы должны расти с температурой");
      return false;
    }
    const std::size_t column = i - 2;
    // The flat row is exempt because its norms are per square metre and the pipes' are per metre.
    // For the first pipe row previousNorms_ is empty and the size test skips the comparison. Under
    // a norm of 12, another 12 passes and 11.9 fails.
    if (!flat && column < previousNorms_.size() && norm < previousNorms_[column]) {
      FailAt(lineNumber, i,
             "норма «" + QuotedExcerpt(cells[i]) + "» меньше нормы строкой выше («" +
                 QuotedExcerpt(previousCells_[column]) + "»): нормы не должны убывать с диаметром");
      return false;
    }
    return true;
  }

  std::string_view fileName_;
  FlatRow flatRow_;
  char separator_ = ',';
  std::size_t width_ = 0;
  // In millimetres as read, before the division that makes the grid key.
  double lastDiameterMm_ = 0.0;
  std::vector<std::string> temperatureNames_;  // the header's temperatures as messages quote them
  std::vector<double> previousNorms_;          // of the pipe row above
  std::vector<std::string> previousCells_;     // the same as the file writes them
  NormFileRead result_;
};

}  // namespace

// PipeRows counts the temperature row too, so rows times columns equals the number of cells in
// pipeGrid.
KeyedTable NormFileTable::Pipes(const char* name, const char* columnRange, const char* rowRange) const {
  return {name,        "normative heat flux per metre of pipe, read from a data file",
          "m",         "°C",
          "W/m",       PipeRows(),
          columns,     pipeGrid,
          columnRange, rowRange};
}

KeyedTable NormFileTable::Flat(const char* name, const char* columnRange) const {
  // Two rows: the temperatures and the single row of norms with key 1. With no diameters to
  // describe, columnRange also fills the last field, where Pipes passes its row range.
  return {name,        "normative heat flux of a flat surface, read from a data file",
          "-",         "°C",
          "W/m²",      2,
          columns,     flatGrid,
          columnRange, columnRange};
}

bool NormFileTable::SameKeys(const NormFileTable& other) const {
  // Equal bore lists also mean equal row counts, which keeps the indexes below inside both grids.
  if (columns != other.columns || nominalBores != other.nominalBores) return false;
  for (int column = 1; column < columns; ++column) {
    // Exact comparison suits keys, since the same number in two files parses to the same double.
    // Column 0 is skipped as the corner.
    if (pipeGrid[static_cast<std::size_t>(column)] != other.pipeGrid[static_cast<std::size_t>(column)])
      return false;
  }
  for (int row = 1; row < PipeRows(); ++row) {
    // Index of column 0 in this row, the diameter: with 3 columns, row 2 starts at 6. The norms
    // themselves are not compared.
    const auto at = static_cast<std::size_t>(row * columns);
    if (pipeGrid[at] != other.pipeGrid[at]) return false;
  }
  return true;
}

NormFileRead ParseNormFile(std::string_view text, std::string_view fileName, FlatRow flatRow) {
  return Parser(fileName, flatRow).Parse(text);
}

namespace {

// Closes a descriptor on every way out.
class Descriptor {
 public:
  explicit Descriptor(int descriptor) : descriptor_(descriptor) {}
  ~Descriptor() {
    if (descriptor_ >= 0) ::close(descriptor_);
  }
  // A copy would close the same descriptor a second time.
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int Get() const { return descriptor_; }

 private:
  int descriptor_;
};

// Why a path that does not open cannot be opened; a link to nowhere said as such, since the
// user sees the link in the folder.
std::string OpenFailure(const std::string& path, int error) {
  struct stat link {};
  // open follows a link and reports ENOENT for a missing target, while lstat looks at the link
  // itself and so can tell the two cases apart.
  if (error == ENOENT && ::lstat(path.c_str(), &link) == 0 && S_ISLNK(link.st_mode)) {
    return path + ": файл не открывается: символическая ссылка ведёт на файл, которого нет";
  }
  return path + ": файл не открывается: " + RussianSystemReason(error);
}

NormFileRead Unread(std::string error) {
  NormFileRead unread;
  unread.error = std::move(error);
  return unread;
}

}  // namespace

NormFileRead ReadNormFile(const std::string& path, FlatRow flatRow) {
  // Opened without waiting: a FIFO in a table's place would otherwise hold the program at start
  // until something wrote to it. It is refused below as no regular file.
  const Descriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  // errno is read at once, before another call can change it.
  if (file.Get() < 0) return Unread(OpenFailure(path, errno));
  struct stat status {};
  // Asked of the open descriptor and not of the path, so the type and size belong to the very file
  // that is read, even if the path is replaced meanwhile.
  if (::fstat(file.Get(), &status) != 0) return Unread(OpenFailure(path, errno));
  // A folder opens for reading without an error, so it has to be caught here.
  if (S_ISDIR(status.st_mode)) return Unread(path + ": это папка, а не файл таблицы");
  if (!S_ISREG(status.st_mode)) return Unread(path + ": это не обычный файл (канал, устройство или сокет)");
  const std::string tooLarge = path + ": файл больше " + std::to_string(kLargestNormFile >> 20) +
                               " МБ — таблица норм не бывает такой большой";
  if (static_cast<std::uintmax_t>(status.st_size) > kLargestNormFile) return Unread(tooLarge);
  // One byte more than measured, so an unchanged file leaves room for the read that returns 0 and
  // marks the end. 2000 bytes get a buffer of 2001 and no resize.
  std::string text(static_cast<std::size_t>(status.st_size) + 1, '\0');
  std::size_t length = 0;
  for (;;) {
    if (length == text.size()) {
      // The file grew after it was measured: read on, up to the limit.
      if (text.size() > kLargestNormFile) return Unread(tooLarge);
      // Capped one byte above the limit: a file of exactly the limit still fits with its spare
      // byte, while a larger one fills the buffer and is refused on the next pass.
      text.resize(std::min(text.size() * 2, kLargestNormFile + 1));
    }
    const ssize_t got = ::read(file.Get(), text.data() + length, text.size() - length);
    // A signal interrupted the read before any data came, so it is simply repeated.
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return Unread(path + ": файл не читается: " + RussianSystemReason(errno));
    if (got == 0) break;
    length += static_cast<std::size_t>(got);
  }
  // Cuts off the unused zero bytes, which the parser would otherwise take for text after the last
  // line.
  text.resize(length);
  // The path serves as the file name, so parse errors begin with it just as the read errors above
  // do.
  return ParseNormFile(text, path, flatRow);
}
