#include "batch_job.h"

#include <optional>
#include <vector>

#include "batch_columns.h"
#include "csv.h"
#include "engine/calc_display.h"
#include "engine/calc_engine.h"
#include "fields/field_table.h"
#include "fields/field_text.h"
#include "fields/number_format.h"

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

  std::optional<double> shownThickness;
  std::string messages;
};

struct Header {
  std::vector<std::string> names;
  std::vector<const BatchColumn*> columns;  // nullptr for an unknown column
  std::string error;                        // why no row can be computed, or ""
  int modeIndex = -1;
};

Header ReadHeader(std::vector<std::string> names) {
  Header header;
  header.names = std::move(names);
  for (std::size_t i = 0; i < header.names.size(); ++i) {
    const std::string& name = header.names[i];
    const BatchColumn* column = FindBatchColumn(name);
    header.columns.push_back(column);
    if (column == nullptr) {
      // A misspelt input column would silently fall back to its default: compute nothing.
      if (header.error.empty()) header.error = "unknown column '" + name + "'";
      continue;
    }
    for (std::size_t j = 0; j < i; ++j) {
      if (header.columns[j] == column && header.error.empty())
        header.error = "column '" + name + "' given twice";
    }
    if (column->kind == ColumnKind::Mode) header.modeIndex = static_cast<int>(i);
  }
  if (header.error.empty() && header.modeIndex < 0) header.error = "missing column 'mode'";
  return header;
}

std::string Decimal(double value, int decimals) {
  return FirstPointToComma(FormatFixed(value, 1, decimals));
}

struct RowInputs {
  int mode = 0;
  std::vector<std::pair<const BatchColumn*, const std::string*>> given;
};

// Checks the row's mode and flags; returns the error text or "".
std::string UnderstandRow(const Header& header, const std::vector<std::string>& cells, RowInputs& inputs) {
  if (cells.size() != header.names.size()) {
    return std::to_string(cells.size()) + " cells, the header has " + std::to_string(header.names.size());
  }
  const std::string& mode = cells[static_cast<std::size_t>(header.modeIndex)];
  if (mode.size() != 1 || mode[0] < '1' || mode[0] > '5') return "column 'mode': '" + mode + "' is not 1..5";
  inputs.mode = mode[0] - '0';
  for (std::size_t i = 0; i < cells.size(); ++i) {
    const BatchColumn* column = header.columns[i];
    if (column->kind == ColumnKind::Flag && !cells[i].empty() && cells[i] != "0" && cells[i] != "1") {
      return "column '" + std::string(column->name) + "': '" + cells[i] + "' is not 0 or 1";
    }
    if (column->kind != ColumnKind::Mode && !cells[i].empty()) inputs.given.emplace_back(column, &cells[i]);
  }
  return "";
}

// Computes the row and appends its result columns to the output line.
void CalculateRow(const RowInputs& inputs, CalcEngine& engine, CollectingDisplay& display, std::string& out) {
  engine.CurMode = inputs.mode;
  std::array<const std::string*, kFieldSlotLimit> typed{};
  for (const auto& [column, cell] : inputs.given) {
    if (column->kind == ColumnKind::Field) {
      typed[static_cast<std::size_t>(column->slot)] = cell;
    } else if (!(column->flag == &CalcEngine::Indoor && inputs.mode == 2)) {  // mode 2 stays indoors
      CalcEngine::Flag(engine.*(column->flag), inputs.mode) = (*cell)[0] - '0';
    }
  }
  FieldFormats formats;
  const auto textOf = [&typed](int slot) {
    const std::string* cell = typed[static_cast<std::size_t>(slot)];
    return cell != nullptr ? *cell : std::string(InitialFieldText(slot));
  };
  CalculateCommand(
      engine, formats, textOf, [](int, const std::string&) {}, display);

  const auto cell = [&out](std::string_view text) {
    out += ';';
    AppendCsvCell(out, text);
  };
  cell(display.ResultLine());
  cell(display.messages);
  cell(Decimal(engine.S(slot::Thickness), 6));
  cell(inputs.mode == 1 ? Decimal(engine.S(slot::NormFlux), 1) : "");
  cell(inputs.mode == 5 ? Decimal(engine.S(slot::SupplyLoss), 2) : "");
  cell(inputs.mode == 5 ? Decimal(engine.S(slot::ReturnLoss), 2) : "");
  cell("");
}

// The input part of an output line has exactly the header's width: a short row is padded, the
// surplus cells of a long row are kept, joined, in its last cell.
void AppendInputCells(std::string& out, const std::vector<std::string>& cells, std::size_t width) {
  for (std::size_t i = 0; i < width; ++i) {
    if (i > 0) out += ';';
    if (i + 1 == width && cells.size() > width) {
      std::string joined;
      for (std::size_t j = i; j < cells.size(); ++j) {
        if (j > i) joined += ';';
        joined += cells[j];
      }
      AppendCsvCell(out, joined);
    } else if (i < cells.size()) {
      AppendCsvCell(out, cells[i]);
    }
  }
}

}  // namespace

BatchRun RunBatch(std::string_view input, const UnderstoodRowHook& hook, const OutputSink& sink) {
  constexpr std::size_t kPieceSize = 1 << 16;
  BatchRun run;
  run.output.reserve(sink ? 2 * kPieceSize : input.size() * 3);
  const auto handOver = [&](std::size_t atLeast) {
    if (sink && run.output.size() >= atLeast) {
      sink(run.output);
      run.output.clear();
    }
  };
  CsvReader reader(input);
  CsvRecord record;
  if (!reader.Next(record)) {
    run.diagnostics = "line 1: the file has no header row\n";
    run.everyRowUnderstood = false;
    return run;
  }
  const Header header = ReadHeader(record.cells);
  if (!header.error.empty()) run.diagnostics += "line 1: " + header.error + "\n";

  std::vector<std::string> outputHeader = header.names;
  outputHeader.insert(outputHeader.end(), std::begin(kOutputColumns), std::end(kOutputColumns));
  AppendCsvLine(run.output, outputHeader);

  int dataRow = 0;
  while (reader.Next(record)) {
    ++dataRow;
    RowInputs inputs;
    const std::string error =
        header.error.empty() ? UnderstandRow(header, record.cells, inputs) : header.error;
    AppendInputCells(run.output, record.cells, header.names.size());
    if (error.empty()) {
      CollectingDisplay display;
      CalcEngine engine(display);
      CalculateRow(inputs, engine, display, run.output);
      if (hook) {
        if (const std::string hookError = hook(dataRow, engine); !hookError.empty()) {
          run.diagnostics += "line " + std::to_string(record.line) + ": " + hookError + "\n";
          run.hookFailed = true;
        }
      }
    } else {
      if (header.error.empty())
        run.diagnostics += "line " + std::to_string(record.line) + ": " + error + "\n";
      run.everyRowUnderstood = false;
      run.output.append(std::size(kOutputColumns) - 1, ';');
      run.output += ';';
      AppendCsvCell(run.output, error);
    }
    run.output += '\n';
    handOver(kPieceSize);
  }
  handOver(0);
  if (!header.error.empty()) run.everyRowUnderstood = false;
  return run;
}
