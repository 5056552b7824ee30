/*
 * Builds each output row in one reused vector: the input cells fitted to the header's width, then
 * the result columns in the order of ResultColumns(), which the header row follows too. The
 * returned reference shows the latest row only, as the next call overwrites it.
 */
#include "output_row.h"

#include "number_cell.h"

std::vector<OutputCell>& OutputRowAssembler::HeaderRow() {
  cells_.clear();
  for (const HeaderColumn& column : header_.columns) cells_.push_back({column.name, std::nullopt});
  for (const ResultColumn& column : ResultColumns()) cells_.push_back({column.name, std::nullopt});
  return cells_;
}

std::vector<OutputCell>& OutputRowAssembler::Row(const InputRecord& record, const RowResults& results) {
  const std::size_t width = header_.columns.size();
  const std::span<const ResultColumn> resultColumns = ResultColumns();
  // Every cell is written in place: the row has the same shape each time.
  cells_.resize(width + resultColumns.size());
  for (std::size_t i = 0; i < width; ++i) {
    OutputCell& out = cells_[i];
    // Cells are reused, so a number left from the previous row has to be cleared.
    out.number.reset();
    out.plain = false;
    // With two header columns, the record a, b, c gives the cells "a" and "b;c", the second
    // without a number. If c is blank it is dropped, and b keeps its own text and number.
    if (i + 1 == width && record.cells.size() > width && !SurplusIsEmpty(record)) {
      joined_.clear();
      for (std::size_t j = i; j < record.cells.size(); ++j) {
        if (j > i) joined_ += ';';
        joined_ += record.cells[j].text;
      }
      out.text = joined_;
    } else if (i < record.cells.size()) {
      const InputCell& cell = record.cells[i];
      out.text = cell.text;
      out.number = InputNumber(cell, header_.columns[i]);
    } else {
      out.text = {};
    }
  }
  for (std::size_t k = 0; k < resultColumns.size(); ++k) {
    // Each result column holds a pointer to the RowResults member with its text.
    const std::string& text = results.*(resultColumns[k].cell);
    const bool numeric = resultColumns[k].numeric;
    OutputCell& cell = cells_[width + k];
    cell.text = text;
    // The number is read back from the cell's text, so both forms show the same rounded value.
    cell.number = numeric && numbers_ ? CellNumber(text) : std::nullopt;
    cell.plain = numeric;
  }
  return cells_;
}

bool OutputRowAssembler::SurplusIsEmpty(const InputRecord& record) const {
  for (std::size_t j = header_.columns.size(); j < record.cells.size(); ++j) {
    if (!TrimCell(record.cells[j].text).empty()) return false;
  }
  return true;
}

// Inputs of the calculation are numbers wherever they read as one; other columns where the
// input workbook had a number.
std::optional<double> OutputRowAssembler::InputNumber(const InputCell& cell, const HeaderColumn& column) const {
  if (!numbers_ || (column.input == nullptr && !cell.isNumber)) return std::nullopt;
  return CellNumber(cell.text);
}
