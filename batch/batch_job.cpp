#include "batch_job.h"

#include "batch_header.h"
#include "batch_row.h"
#include "csv.h"
#include "csv_writer.h"
#include "explain_writer.h"
#include "input_record.h"
#include "line_reader.h"
#include "output_row.h"
#include "result_writer.h"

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
    return stop(BatchStop::Input, input.Error().english);
  };
  InputRecord record;
  // Blank rows before the header are passed over like those after it.
  bool haveHeader = input.Next(record);
  while (haveHeader && IsBlankRow(record)) haveHeader = input.Next(record);
  if (!haveHeader) {
    if (!input.Error().Empty()) return inputStop();
    return stop(BatchStop::Header, "line 1: the input has no header row");
  }
  if (const std::string note = input.TakeNote(); !note.empty()) say(note);
  BatchHeader header;
  if (const Fault error = ReadBatchHeader(record, options.nameColumn, header); !error.Empty()) {
    run.everyRowUnderstood = false;
    return stop(BatchStop::Header, "line " + std::to_string(record.line) + ": " + error.english);
  }
  OutputRowAssembler assembler(header, output.WantsNumbers());
  if (!output.WriteRow(assembler.HeaderRow())) return stop(BatchStop::Output, output.Error().english);

  std::int64_t dataRow = 0;
  RowCalculation row;
  while (input.Next(record)) {
    if (const std::string note = input.TakeNote(); !note.empty()) say(note);
    if (IsBlankRow(record)) continue;
    ++dataRow;
    CalculateRow(header, record, options.sp61Tables, row);
    if (row.Computed()) {
      const CalcOutcome& outcome = row.design.outcome;
      if (options.hook) {
        const std::string_view name = header.nameIndex && *header.nameIndex < record.cells.size()
                                          ? std::string_view(record.cells[*header.nameIndex].text)
                                          : std::string_view();
        if (const std::string hookError = options.hook({dataRow, record.line, row.inputs, outcome, name, row.design});
            !hookError.empty()) {
          say("line " + std::to_string(record.line) + ": " + hookError);
          run.hookFailed = true;
        }
      }
      if (options.explain && !options.explain->Computed(record.line, dataRow, row.design)) {
        return stop(BatchStop::Output, options.explain->Error().english);
      }
    } else {
      say("line " + std::to_string(record.line) + ": " + row.error);
      run.everyRowUnderstood = false;
      if (options.explain && !options.explain->NotComputed(record.line, dataRow, row.error)) {
        return stop(BatchStop::Output, options.explain->Error().english);
      }
    }
    if (!output.WriteRow(assembler.Row(record, row.results)))
      return stop(BatchStop::Output, output.Error().english);
    ++run.rows;
  }
  if (!input.Error().Empty()) return inputStop();
  if (!output.Finish()) return stop(BatchStop::Output, output.Error().english);
  if (options.explain && !options.explain->Finish())
    return stop(BatchStop::Output, options.explain->Error().english);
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
