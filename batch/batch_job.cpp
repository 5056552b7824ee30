/*
 * Runs the calculation over a whole list, one record at a time, from a record source to a result
 * writer. The header is settled first; each later row is then computed, reported to the
 * diagnostics, hook and explanation, and written out. A row that cannot be computed is noted and
 * the run goes on, whereas unreadable input or a failed write ends it. The outcome gathers in
 * run_, which every exit returns. The text variant wraps the same run in an in-memory reader and
 * sink.
 */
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

namespace {

// One run over a list: the header, then each row computed, reported on and written, stopping at
// the first file that cannot be read or written.
class BatchRunner {
 public:
  BatchRunner(RecordSource& input, ResultWriter& output, const BatchOptions& options)
      : input_(input), output_(output), options_(options) {}

  BatchRun Run();

 private:
  void Say(const std::string& line) const {
    if (options_.diagnostics) options_.diagnostics(line + "\n");
  }
  // Returns run_ as it stands, so the row count and flags gathered before the stop reach the
  // caller with the reason. The reason is only stored here, not sent to the diagnostics.
  BatchRun Stop(BatchStop why, std::string reason) {
    run_.stop = why;
    run_.stopReason = std::move(reason);
    return run_;
  }
  BatchRun InputStop() {
    run_.everyRowUnderstood = false;
    return Stop(BatchStop::Input, input_.Error().english);
  }
  // The header row understood; false when the run stops at it (run_ says why).
  bool ReadHeader(InputRecord& record, BatchHeader& header);
  // What a row leaves beside its results: the report hook's page and the explanation's line;
  // false when the explanation cannot be written.
  bool Account(const BatchHeader& header, const InputRecord& record, std::int64_t dataRow, const RowCalculation& row);

  RecordSource& input_;
  ResultWriter& output_;
  // Held by reference, so the options must outlive the runner; RunBatch uses the runner within a
  // single expression.
  const BatchOptions& options_;
  BatchRun run_;
};

bool BatchRunner::ReadHeader(InputRecord& record, BatchHeader& header) {
  // Blank rows before the header are passed over like those after it.
  bool haveHeader = input_.Next(record);
  while (haveHeader && IsBlankRow(record)) haveHeader = input_.Next(record);
  if (!haveHeader) {
    // Next returns false both at the end of the input and on a failure, and only Error tells them
    // apart.
    if (!input_.Error().Empty()) {
      InputStop();
    } else {
      Stop(BatchStop::Header, "line 1: the input has no header row");
    }
    return false;
  }
  if (const std::string note = input_.TakeNote(); !note.empty()) Say(note);
  if (const Fault error = ReadBatchHeader(record, options_.nameColumn, header); !error.Empty()) {
    run_.everyRowUnderstood = false;
    Stop(BatchStop::Header, "line " + std::to_string(record.line) + ": " + error.english);
    return false;
  }
  return true;
}

bool BatchRunner::Account(const BatchHeader& header, const InputRecord& record, std::int64_t dataRow,
                          const RowCalculation& row) {
  if (!row.Computed()) {
    Say("line " + std::to_string(record.line) + ": " + row.error);
    run_.everyRowUnderstood = false;
    // Without an explanation writer this is true, so a false result always means that
    // options_.explain is set. Run relies on that when it reads the writer's error.
    return !options_.explain || options_.explain->NotComputed(record.line, dataRow, row.error);
  }
  if (options_.hook) {
    // A row may have fewer cells than the header, so the index is checked against this row; the
    // hook then gets an empty name.
    const std::string_view name = header.nameIndex && *header.nameIndex < record.cells.size()
                                      ? std::string_view(record.cells[*header.nameIndex].text)
                                      : std::string_view();
    if (const std::string hookError =
            options_.hook({dataRow, record.line, row.inputs, row.design.outcome, name, row.design});
        !hookError.empty()) {
      Say("line " + std::to_string(record.line) + ": " + hookError);
      // A failed hook is remembered but does not stop the run, and the row's results are still
      // written.
      run_.hookFailed = true;
    }
  }
  return !options_.explain || options_.explain->Computed(record.line, dataRow, row.design);
}

BatchRun BatchRunner::Run() {
  InputRecord record;
  BatchHeader header;
  if (!ReadHeader(record, header)) return run_;
  OutputRowAssembler assembler(header, output_.WantsNumbers());
  if (!output_.WriteRow(assembler.HeaderRow())) return Stop(BatchStop::Output, output_.Error().english);

  std::int64_t dataRow = 0;
  RowCalculation row;
  while (input_.Next(record)) {
    if (const std::string note = input_.TakeNote(); !note.empty()) Say(note);
    if (IsBlankRow(record)) continue;
    ++dataRow;
    CalculateRow(header, record, options_.sp61Tables, row);
    if (!Account(header, record, dataRow, row)) return Stop(BatchStop::Output, options_.explain->Error().english);
    // A row that was not computed is written too, which keeps one output row for each row of the
    // list that is not blank.
    if (!output_.WriteRow(assembler.Row(record, row.results)))
      return Stop(BatchStop::Output, output_.Error().english);
    // Counted only after the write succeeds: if the third row fails to be written, dataRow is 3
    // and rows is 2.
    ++run_.rows;
  }
  // Checked before Finish, so a list that breaks off in the middle returns without finishing the
  // output or the explanation.
  if (!input_.Error().Empty()) return InputStop();
  if (!output_.Finish()) return Stop(BatchStop::Output, output_.Error().english);
  if (options_.explain && !options_.explain->Finish())
    return Stop(BatchStop::Output, options_.explain->Error().english);
  return run_;
}

}  // namespace

BatchRun RunBatch(RecordSource& input, ResultWriter& output, const BatchOptions& options) {
  return BatchRunner(input, output, options).Run();
}

BatchTextRun RunBatchOnText(std::string_view csv, const BatchOptions& options) {
  BatchTextRun textRun;
  LineReader lines(csv);
  CsvReader reader(lines);
  StringSink sink;
  CsvWriter writer(sink, false);
  // The options are copied so that the diagnostics can be redirected into textRun; a callback the
  // caller had set is not called.
  BatchOptions withDiagnostics = options;
  withDiagnostics.diagnostics = [&textRun](std::string_view line) { textRun.diagnostics += line; };
  textRun.run = RunBatch(reader, writer, withDiagnostics);
  // The stop reason never passes through the callback, so it is added here, after the messages of
  // the rows.
  if (textRun.run.stop != BatchStop::None) textRun.diagnostics += textRun.run.stopReason + "\n";
  textRun.output = std::move(sink.text);
  return textRun;
}
