#include "batch_row.h"

#include <array>
#include <charconv>
#include <cmath>
#include <vector>

#include "fields/field_table.h"
#include "fields/field_text.h"
#include "fields/input_slots.h"
#include "fields/mode_rules.h"
#include "number_cell.h"

namespace {

constexpr std::array<ResultColumn, 8> kResultColumns = {{
    {"result", &RowResults::result, false},
    {"messages", &RowResults::messages, false},
    {"thickness_mm", &RowResults::thicknessMm, true},
    {"thickness_m", &RowResults::thicknessM, true},
    {"norm", &RowResults::norm, true},
    {"q_supply", &RowResults::supplyLoss, true},
    {"q_return", &RowResults::returnLoss, true},
    {"error", &RowResults::error, false},
}};

// Numbers with a decimal comma, rounded as printf rounds, empty when there is no finite value.
// Written in place: this runs for several cells of every row.
void SetDecimal(std::string& cell, double value, int decimals) {
  cell.clear();
  if (!std::isfinite(value)) return;
  char text[400];  // a double's largest fixed form with six decimals fits
  const auto end = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, decimals).ptr;
  cell.assign(text, end);
  if (const std::size_t point = cell.find('.'); point != std::string::npos) cell[point] = ',';
}

std::string CellCountError(std::size_t cells, std::size_t width) {
  return std::to_string(cells) + " cells, the header has " + std::to_string(width);
}

// Checks the row's cells; returns the error text or "", and the column to blame.
std::string UnderstandRow(const BatchHeader& header, const InputRecord& record, RowCalculation& row) {
  const std::size_t width = header.columns.size();
  if (record.cells.size() < width) return CellCountError(record.cells.size(), width);
  for (std::size_t i = width; i < record.cells.size(); ++i) {
    if (!TrimCell(record.cells[i].text).empty()) return CellCountError(record.cells.size(), width);
  }
  for (std::size_t i = 0; i < width; ++i) {
    const BatchColumn* column = header.columns[i].input;
    if (column == nullptr) continue;
    const std::string_view cell = TrimCell(record.cells[i].text);
    const auto refuse = [&](const char* why) {
      row.errorColumn = i;
      return "column " + QuotedName(header.columns[i].name) + ": " + QuotedName(cell) + why;
    };
    switch (column->kind) {
      case ColumnKind::Mode:
        if (cell.size() != 1 || cell[0] < '1' || cell[0] > '5') {
          return refuse(" is not 1..5");
        }
        row.mode = cell[0] - '0';
        break;
      case ColumnKind::Flag:
        if (!cell.empty() && cell != "0" && cell != "1") {
          return refuse(" is not 0 or 1");
        }
        if (!cell.empty()) row.given.push_back({column, cell});
        break;
      case ColumnKind::Field:
        if (!cell.empty() && !IsWholeNumberText(cell)) {
          return refuse(" is not a number");
        }
        if (!cell.empty()) row.given.push_back({column, cell});
        break;
    }
  }
  return "";
}

// The row's inputs as the window would read them: a cell the row gives by the window's
// reading rule, every other field as it stands when the window starts.
CalcInputs TypedInputs(const RowCalculation& row) {
  CalcInputs inputs = InitialInputs(row.mode);
  for (const auto& [column, cell] : row.given) {
    if (column->kind == ColumnKind::Field) {
      SetInputField(inputs, column->slot, StoredValue(column->slot, ReadFieldNumber(cell)));
    } else {
      SetInputOption(inputs, column->option, cell[0] - '0');
    }
  }
  return inputs;
}

// The row's result columns from the outcome of its calculation.
void FillResults(const CalcOutcome& outcome, RowResults& results) {
  results.result = ThicknessLine(outcome.thickness);
  for (const OutcomeMessage& message : outcome.messages) {
    if (!results.messages.empty()) results.messages += " | ";
    for (const char* c = message.text; *c != '\0'; ++c) {
      if (*c == '\n') {
        results.messages += "\\n";
      } else {
        results.messages += *c;
      }
    }
  }
  if (outcome.Refused()) return;
  // The same rounding as the result line.
  SetDecimal(results.thicknessMm, outcome.thickness * 1000.0, 1);
  SetDecimal(results.thicknessM, outcome.thickness, 6);
  if (outcome.normFlux) SetDecimal(results.norm, *outcome.normFlux, 1);
  if (outcome.supplyLoss) SetDecimal(results.supplyLoss, *outcome.supplyLoss, 2);
  if (outcome.returnLoss) SetDecimal(results.returnLoss, *outcome.returnLoss, 2);
}

}  // namespace

std::span<const ResultColumn> ResultColumns() { return kResultColumns; }

// The value of a cell that is one whole number text.
std::optional<double> CellNumber(std::string_view cell) {
  const std::string_view trimmed = TrimCell(cell);
  if (trimmed.empty() || !IsWholeNumberText(trimmed)) return std::nullopt;
  std::string text(trimmed.starts_with('+') ? trimmed.substr(1) : trimmed);
  if (const std::size_t comma = text.find(','); comma != std::string::npos) text[comma] = '.';
  double value = 0.0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

bool IsBlankRow(const InputRecord& record) {
  for (const InputCell& cell : record.cells) {
    if (!TrimCell(cell.text).empty()) return false;
  }
  return true;
}

void CalculateRow(const BatchHeader& header, const InputRecord& record, RowCalculation& into) {
  for (const ResultColumn& column : kResultColumns) (into.results.*(column.cell)).clear();
  into.errorColumn.reset();
  into.given.clear();
  into.mode = 0;
  into.error = record.problem.empty() ? UnderstandRow(header, record, into) : record.problem;
  into.results.error = into.error;
  if (!into.error.empty()) return;
  into.inputs = TypedInputs(into);
  into.design = DesignFor(into.inputs);
  FillResults(into.design.outcome, into.results);
}
