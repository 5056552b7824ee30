#include "pipelist/list_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>

#include "batch/batch_row.h"
#include "batch/column_aliases.h"
#include "batch/list_files.h"
#include "batch/output_row.h"
#include "batch/output_file.h"
#include "pipelist/pipe_list_model.h"

namespace {

// Closes the descriptor however the reading ends.
struct Descriptor {
  int value;
  ~Descriptor() {
    if (value >= 0) ::close(value);
  }
};

// Drops the result columns from the header and from every row, keeping the rest in order.
void DropResultColumns(ListFileContents& contents) {
  std::vector<bool> drop(contents.header.cells.size());
  bool any = false;
  for (std::size_t i = 0; i < drop.size(); ++i) {
    drop[i] = IsResultColumnName(FoldColumnName(contents.header.cells[i].text));
    any = any || drop[i];
  }
  if (!any) return;
  const auto keep = [&drop](std::vector<InputCell>& cells) {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < cells.size(); ++i) {
      if (i < drop.size() && drop[i]) continue;
      if (kept != i) cells[kept] = std::move(cells[i]);
      ++kept;
    }
    cells.resize(kept);
  };
  keep(contents.header.cells);
  for (InputRecord& row : contents.rows) keep(row.cells);
}

}  // namespace

bool ReadListFile(const std::string& path, ListFileContents& contents, std::string& error) {
  contents = ListFileContents();
  Descriptor file{::open(path.c_str(), O_RDONLY | O_CLOEXEC)};
  struct stat status {};
  if (file.value < 0 || ::fstat(file.value, &status) != 0) {
    error = std::strerror(errno);
    return false;
  }
  if (!S_ISREG(status.st_mode)) {
    error = "not a regular file";
    return false;
  }
  ListReader reader;
  if (!OpenListReader(file.value, reader, error)) return false;
  RecordSource* source = reader.records.get();
  InputRecord record;
  bool haveHeader = false;
  while (source->Next(record)) {
    if (const std::string note = source->TakeNote(); !note.empty()) contents.note = note;
    if (IsBlankRow(record)) continue;
    if (!haveHeader) {
      contents.header = std::move(record);
      haveHeader = true;
    } else {
      contents.rows.push_back(std::move(record));
    }
    record = InputRecord();
  }
  if (!source->Error().empty()) {
    error = source->Error();
    return false;
  }
  if (!haveHeader) {
    error = "line 1: the input has no header row";
    return false;
  }
  // Spreadsheets end the header with empty cells when the used area is wider than it.
  while (!contents.header.cells.empty() && FoldColumnName(contents.header.cells.back().text).empty()) {
    contents.header.cells.pop_back();
  }
  DropResultColumns(contents);
  return true;
}

bool WriteListFile(const std::string& path, const PipeListModel& model, std::string& error) {
  std::unique_ptr<OutputFile> output = OutputFile::Create(path, error);
  if (!output) return false;
  std::unique_ptr<ResultWriter> writer = ListWriterFor(*output, path, true, error);
  if (!writer) return false;
  OutputRowAssembler assembler(model.Header(), writer->WantsNumbers());
  bool written = writer->WriteRow(assembler.HeaderRow());
  RowResults results;
  const std::vector<InputRecord>& records = model.Records();
  for (std::size_t i = 0; written && i < records.size(); ++i) {
    const RowState& state = model.States()[i];
    if (state.blank) continue;
    std::size_t k = 0;
    for (const ResultColumn& column : ResultColumns()) results.*(column.cell) = state.results[k++];
    written = writer->WriteRow(assembler.Row(records[i], results));
  }
  written = written && writer->Finish();
  if (!written) {
    error = writer->Error();
    return false;
  }
  writer.reset();
  return output->Sync(error) && output->Commit(error);
}
