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
#include "engine/calc_display.h"
#include "engine/calc_engine.h"
#include "explain_writer.h"
#include "fields/field_table.h"
#include "fields/field_text.h"
#include "fields/mode_rules.h"
#include "input_record.h"
#include "line_reader.h"
#include "number_cell.h"
#include "result_writer.h"

namespace {

// What the window would show: the result line as it stands at the end, and the message boxes
// in order.
class CollectingDisplay : public CalcDisplay {
 public:
  void InfoBox(const std::string& text) override {
    if (!messages.empty()) messages += " | ";
    for (char c : text) {
      if (c == '\n') {
        messages += "\\n";
      } else {
        messages += c;
      }
    }
  }
  void ShowThickness(double thickness) override { shownThickness = thickness; }

  std::string ResultLine() const { return shownThickness ? ThicknessLine(*shownThickness) : std::string(); }

  // The window refuses a calculation by showing a message and a zero result; the numbers left
  // in the set are then no results.
  bool Refused() const { return !messages.empty() && shownThickness == 0.0; }

  std::optional<double> shownThickness;
  std::string messages;
};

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

// The fields' initial texts by slot, looked up once.
const std::array<std::string_view, kFieldSlotLimit>& InitialTexts() {
  static const std::array<std::string_view, kFieldSlotLimit> texts = [] {
    std::array<std::string_view, kFieldSlotLimit> bySlot{};
    for (int slot = 0; slot < kFieldSlotLimit; ++slot)
      bySlot[static_cast<std::size_t>(slot)] = InitialFieldText(slot);
    return bySlot;
  }();
  return texts;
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

// Runs the window's calculate command for the row and fills in its result columns.
void CalculateRow(const RowInputs& inputs, CalcEngine& engine, CollectingDisplay& display,
                  RowResults& results) {
  engine.CurMode = inputs.mode;
  std::array<std::optional<std::string_view>, kFieldSlotLimit> typed{};
  for (const auto& [column, cell] : inputs.given) {
    if (column->kind == ColumnKind::Field) {
      typed[static_cast<std::size_t>(column->slot)] = cell;
    } else if (!FlagIsFixed(column->flag, inputs.mode)) {
      CalcEngine::Flag(engine.*(column->flag), inputs.mode) = cell[0] - '0';
    }
  }
  FieldFormats formats;
  const auto textOf = [&typed](int slot) {
    const std::optional<std::string_view>& cell = typed[static_cast<std::size_t>(slot)];
    return std::string(cell ? *cell : InitialTexts()[static_cast<std::size_t>(slot)]);
  };
  CalculateCommand(
      engine, formats, textOf, [](int, const std::string&) {}, display);

  results.result = display.ResultLine();
  results.messages = display.messages;
  if (display.Refused()) return;
  const double thickness = engine.S(slot::Thickness);
  // The same rounding as the result line.
  if (display.shownThickness) SetDecimal(results.thicknessMm, *display.shownThickness * 1000.0, 1);
  SetDecimal(results.thicknessM, thickness, 6);
  if (inputs.mode == kNormLossMode) SetDecimal(results.norm, engine.S(slot::NormFlux), 1);
  if (inputs.mode == kChannelMode) {
    SetDecimal(results.supplyLoss, engine.S(slot::SupplyLoss), 2);
    SetDecimal(results.returnLoss, engine.S(slot::ReturnLoss), 2);
  }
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
      CollectingDisplay display;
      CalcEngine engine(display);
      CalculateRow(inputs, engine, display, results);
      if (options.hook) {
        const std::string_view name = header.nameIndex && *header.nameIndex < record.cells.size()
                                          ? std::string_view(record.cells[*header.nameIndex].text)
                                          : std::string_view();
        if (const std::string hookError = options.hook({dataRow, record.line, engine, name});
            !hookError.empty()) {
          say("line " + std::to_string(record.line) + ": " + hookError);
          run.hookFailed = true;
        }
      }
      if (options.explain && !options.explain->Computed(record.line, dataRow, engine, inputs.mode)) {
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
