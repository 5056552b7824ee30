#include "batch_job.h"

#include <array>
#include <charconv>
#include <cmath>
#include <optional>
#include <vector>

#include "batch_columns.h"
#include "batch_header.h"
#include "csv.h"
#include "csv_writer.h"
#include "engine/calculate.h"
#include "explain_writer.h"
#include "fields/field_table.h"
#include "fields/field_text.h"
#include "fields/input_slots.h"
#include "fields/mode_rules.h"
#include "input_record.h"
#include "line_reader.h"
#include "number_cell.h"
#include "result_writer.h"

namespace {

// The columns appended to every row, and which of them hold numbers.
struct RowResults {
  std::string result;
  std::string messages;
  std::string thicknessMm;
  std::string thicknessM;
  std::string norm;
  std::string supplyLoss;
  std::string returnLoss;
  std::string error;
};

struct ResultColumn {
  const char* name;
  std::string RowResults::*cell;
  bool numeric;
};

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

// A row's inputs as the header and the row give them.
struct RowInputs {
  int mode = 0;
  std::vector<std::pair<const BatchColumn*, std::string_view>> given;  // trimmed, not empty
};

bool IsBlankRow(const InputRecord& record) {
  for (const InputCell& cell : record.cells) {
    if (!TrimCell(cell.text).empty()) return false;
  }
  return true;
}

std::string CellCountError(std::size_t cells, std::size_t width) {
  return std::to_string(cells) + " cells, the header has " + std::to_string(width);
}

// Checks the row's cells; returns the error text or "".
std::string UnderstandRow(const BatchHeader& header, const InputRecord& record, RowInputs& inputs) {
  const std::size_t width = header.columns.size();
  if (record.cells.size() < width) return CellCountError(record.cells.size(), width);
  for (std::size_t i = width; i < record.cells.size(); ++i) {
    if (!TrimCell(record.cells[i].text).empty()) return CellCountError(record.cells.size(), width);
  }
  inputs.given.clear();
  for (std::size_t i = 0; i < width; ++i) {
    const BatchColumn* column = header.columns[i].input;
    if (column == nullptr) continue;
    const std::string_view cell = TrimCell(record.cells[i].text);
    const auto refuse = [&](const char* why) {
      return "column " + QuotedName(header.columns[i].name) + ": " + QuotedName(cell) + why;
    };
    switch (column->kind) {
      case ColumnKind::Mode:
        if (cell.size() != 1 || cell[0] < '1' || cell[0] > '5') {
          return refuse(" is not 1..5");
        }
        inputs.mode = cell[0] - '0';
        break;
      case ColumnKind::Flag:
        if (!cell.empty() && cell != "0" && cell != "1") {
          return refuse(" is not 0 or 1");
        }
        if (!cell.empty()) inputs.given.emplace_back(column, cell);
        break;
      case ColumnKind::Field:
        if (!cell.empty() && !IsWholeNumberText(cell)) {
          return refuse(" is not a number");
        }
        if (!cell.empty()) inputs.given.emplace_back(column, cell);
        break;
    }
  }
  return "";
}

// The row's inputs as the window would read them: a cell the row gives by the window's
// reading rule, every other field as it stands when the window starts.
CalcInputs TypedInputs(const RowInputs& row) {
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

// One output row at a time: the input cells in their places, then the results.
class RowAssembler {
 public:
  RowAssembler(const BatchHeader& header, bool numbers) : header_(header), numbers_(numbers) {}

  std::vector<OutputCell>& HeaderRow() {
    cells_.clear();
    for (const HeaderColumn& column : header_.columns) cells_.push_back({column.name, std::nullopt});
    for (const ResultColumn& column : kResultColumns) cells_.push_back({column.name, std::nullopt});
    return cells_;
  }

  // The input part has exactly the header's width: a short row is padded, the surplus cells of
  // a long row are kept, joined, in its last cell.
  std::vector<OutputCell>& Row(const InputRecord& record, const RowResults& results) {
    cells_.clear();
    const std::size_t width = header_.columns.size();
    for (std::size_t i = 0; i < width; ++i) {
      if (i + 1 == width && record.cells.size() > width && !SurplusIsEmpty(record)) {
        joined_.clear();
        for (std::size_t j = i; j < record.cells.size(); ++j) {
          if (j > i) joined_ += ';';
          joined_ += record.cells[j].text;
        }
        cells_.push_back({joined_, std::nullopt});
      } else if (i < record.cells.size()) {
        const InputCell& cell = record.cells[i];
        cells_.push_back({cell.text, InputNumber(cell, header_.columns[i])});
      } else {
        cells_.push_back({std::string_view(), std::nullopt});
      }
    }
    for (const ResultColumn& column : kResultColumns) {
      const std::string& text = results.*(column.cell);
      cells_.push_back({text, column.numeric && numbers_ ? CellNumber(text) : std::nullopt});
    }
    return cells_;
  }

 private:
  bool SurplusIsEmpty(const InputRecord& record) const {
    for (std::size_t j = header_.columns.size(); j < record.cells.size(); ++j) {
      if (!TrimCell(record.cells[j].text).empty()) return false;
    }
    return true;
  }

  // Inputs of the calculation are numbers wherever they read as one; other columns where the
  // input workbook had a number.
  std::optional<double> InputNumber(const InputCell& cell, const HeaderColumn& column) const {
    if (!numbers_ || (column.input == nullptr && !cell.isNumber)) return std::nullopt;
    return CellNumber(cell.text);
  }

  const BatchHeader& header_;
  bool numbers_;
  std::vector<OutputCell> cells_;
  std::string joined_;
};

}  // namespace

BatchRun RunBatch(RecordSource& input, ResultWriter& output, const BatchOptions& options) {
  BatchRun run;
  const auto say = [&options](const std::string& line) {
    if (options.diagnostics) options.diagnostics(line + "\n");
  };
  const auto stop = [&run](BatchStop why, std::string reason) {
    run.stop = why;
    run.stopReason = std::move(reason);
    return run;
  };
  const auto inputStop = [&]() {
    run.everyRowUnderstood = false;
    return stop(BatchStop::Input, input.Error());
  };
  InputRecord record;
  // Blank rows before the header are passed over like those after it.
  bool haveHeader = input.Next(record);
  while (haveHeader && IsBlankRow(record)) haveHeader = input.Next(record);
  if (!haveHeader) {
    if (!input.Error().empty()) return inputStop();
    return stop(BatchStop::Header, "line 1: the input has no header row");
  }
  if (const std::string note = input.TakeNote(); !note.empty()) say(note);
  BatchHeader header;
  if (const std::string error = ReadBatchHeader(record, options.nameColumn, header); !error.empty()) {
    run.everyRowUnderstood = false;
    return stop(BatchStop::Header, "line " + std::to_string(record.line) + ": " + error);
  }
  RowAssembler assembler(header, output.WantsNumbers());
  if (!output.WriteRow(assembler.HeaderRow())) return stop(BatchStop::Output, output.Error());

  std::int64_t dataRow = 0;
  RowInputs inputs;
  RowResults results;
  while (input.Next(record)) {
    if (const std::string note = input.TakeNote(); !note.empty()) say(note);
    if (IsBlankRow(record)) continue;
    ++dataRow;
    for (const ResultColumn& column : kResultColumns) (results.*(column.cell)).clear();
    results.error = record.problem.empty() ? UnderstandRow(header, record, inputs) : record.problem;
    if (results.error.empty()) {
      const CalcInputs typed = TypedInputs(inputs);
      const CalcOutcome outcome = Calculate(typed);
      FillResults(outcome, results);
      if (options.hook) {
        const std::string_view name = header.nameIndex && *header.nameIndex < record.cells.size()
                                          ? std::string_view(record.cells[*header.nameIndex].text)
                                          : std::string_view();
        if (const std::string hookError = options.hook({dataRow, record.line, typed, outcome, name});
            !hookError.empty()) {
          say("line " + std::to_string(record.line) + ": " + hookError);
          run.hookFailed = true;
        }
      }
      if (options.explain && !options.explain->Computed(record.line, dataRow, outcome.record)) {
        return stop(BatchStop::Output, options.explain->Error());
      }
    } else {
      say("line " + std::to_string(record.line) + ": " + results.error);
      run.everyRowUnderstood = false;
      if (options.explain && !options.explain->NotComputed(record.line, dataRow, results.error)) {
        return stop(BatchStop::Output, options.explain->Error());
      }
    }
    if (!output.WriteRow(assembler.Row(record, results))) return stop(BatchStop::Output, output.Error());
    ++run.rows;
  }
  if (!input.Error().empty()) return inputStop();
  if (!output.Finish()) return stop(BatchStop::Output, output.Error());
  if (options.explain && !options.explain->Finish()) return stop(BatchStop::Output, options.explain->Error());
  return run;
}

BatchTextRun RunBatchOnText(std::string_view csv, const BatchOptions& options) {
  BatchTextRun textRun;
  LineReader lines(csv);
  CsvReader reader(lines);
  StringSink sink;
  CsvWriter writer(sink, false);
  BatchOptions withDiagnostics = options;
  withDiagnostics.diagnostics = [&textRun](std::string_view line) { textRun.diagnostics += line; };
  textRun.run = RunBatch(reader, writer, withDiagnostics);
  if (textRun.run.stop != BatchStop::None) textRun.diagnostics += textRun.run.stopReason + "\n";
  textRun.output = std::move(sink.text);
  return textRun;
}
