#include "pipelist/list_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <memory>

#include "batch/batch_row.h"
#include "batch/column_aliases.h"
#include "batch/list_files.h"
#include "batch/output_file.h"
#include "batch/output_row.h"
#include "batch/workbook_sheet_writer.h"
#include "pipelist/list_basis.h"
#include "pipelist/pipe_list_model.h"

namespace {

// Closes the descriptor however the reading ends.
struct Descriptor {
  int value;
  ~Descriptor() {
    if (value >= 0) ::close(value);
  }
};

// Which cells of a row are kept: all but the result columns of an earlier run, which are
// computed afresh.
std::vector<bool> ResultColumnsOf(const InputRecord& header) {
  std::vector<bool> drop(header.cells.size());
  for (std::size_t i = 0; i < drop.size(); ++i) drop[i] = IsResultColumnName(FoldColumnName(header.cells[i].text));
  return drop;
}

// The row's kept cells in a record of their own size, the texts moved out of the row: a list
// holds its rows for as long as it is open. Empty cells past the header's end are no cells.
InputRecord KeptCells(InputRecord& row, const std::vector<bool>& drop) {
  std::size_t end = row.cells.size();
  while (end > drop.size() && row.cells[end - 1].text.empty()) --end;
  std::size_t kept = 0;
  for (std::size_t i = 0; i < end; ++i) kept += i < drop.size() && drop[i] ? 0 : 1;
  InputRecord out;
  out.line = row.line;
  out.problem = std::move(row.problem);
  out.problemRussian = std::move(row.problemRussian);
  out.cells.reserve(kept);
  for (std::size_t i = 0; i < end; ++i) {
    if (i < drop.size() && drop[i]) continue;
    out.cells.push_back(std::move(row.cells[i]));
  }
  return out;
}

}  // namespace

bool ReadListFile(const std::string& path, ListFileContents& contents, Fault& error, LinkInPlace link) {
  contents = ListFileContents();
  // Opened without waiting: a FIFO under a list's name would otherwise hold the window until
  // something wrote to it. It is refused below; a regular file reads as it would have.
  const int noLink = link == LinkInPlace::Refuse ? O_NOFOLLOW : 0;
  Descriptor file{::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | noLink)};
  struct stat status {};
  if (file.value < 0 || ::fstat(file.value, &status) != 0) {
    error = SystemFault(errno);
    return false;
  }
  if (!S_ISREG(status.st_mode)) {
    error = {"not a regular file", "это не обычный файл"};
    return false;
  }
  const int flags = ::fcntl(file.value, F_GETFL);
  if (flags < 0 || ::fcntl(file.value, F_SETFL, flags & ~O_NONBLOCK) != 0) {
    error = SystemFault(errno);
    return false;
  }
  ListReader reader;
  if (!OpenListReader(file.value, reader, error)) return false;
  RecordSource* source = reader.records.get();
  InputRecord record;
  bool haveHeader = false;
  std::vector<bool> drop;
  while (source->Next(record)) {
    if (const std::string note = source->TakeNote(); !note.empty()) contents.note = note;
    if (IsBlankRow(record)) continue;
    if (!haveHeader) {
      // Spreadsheets end the header with empty cells when the used area is wider than it.
      while (!record.cells.empty() && FoldColumnName(record.cells.back().text).empty()) record.cells.pop_back();
      drop = ResultColumnsOf(record);
      contents.header = KeptCells(record, drop);
      haveHeader = true;
    } else {
      contents.rows.push_back(KeptCells(record, drop));
    }
  }
  if (!source->Error().Empty()) {
    error = source->Error();
    return false;
  }
  if (!haveHeader) {
    error = {"line 1: the input has no header row", "строка 1: нет строки заголовка"};
    return false;
  }
  return true;
}

namespace {

// The header and every row that is not blank, each with its results.
// A basis other than lavior-calc's own goes into the rows' empty design cells, so that the file
// computes as the window does.
bool WriteRows(const PipeListModel& model, ResultWriter& writer) {
  std::vector<int> modes;
  modes.reserve(model.States().size());
  for (const RowState& state : model.States()) modes.push_back(state.mode);
  ListWithBasis withBasis;
  const bool basisWritten = WriteBasisIntoCells(model.HeaderRecord(), model.Records(), modes, model.Basis(), withBasis);
  OutputRowAssembler assembler(basisWritten ? withBasis.header : model.Header(), writer.WantsNumbers());
  bool written = writer.WriteRow(assembler.HeaderRow());
  RowResults results;
  const std::span<const ResultColumn> columns = ResultColumns();
  const std::vector<InputRecord>& records = basisWritten ? withBasis.rows : model.Records();
  for (std::size_t i = 0; written && i < records.size(); ++i) {
    const RowState& state = model.States()[i];
    if (state.blank) continue;
    state.results.ForEach([&](std::size_t k, std::string_view text) {
      if (k < columns.size()) results.*(columns[k].cell) = text;
    });
    written = writer.WriteRow(assembler.Row(records[i], results));
  }
  return written && writer.Finish();
}

}  // namespace

bool WriteListFile(const std::string& path, const PipeListModel& model, Fault& error) {
  std::unique_ptr<OutputFile> output = OutputFile::Create(path, error);
  if (!output) return false;
  std::unique_ptr<ResultWriter> writer = ListWriterFor(*output, path, true, error);
  if (!writer) return false;
  if (!WriteRows(model, *writer)) {
    error = writer->Error();
    return false;
  }
  writer.reset();
  return output->Sync(error) && output->Commit(error);
}

std::unique_ptr<WorkbookSheetWriter> ReopenWorkbook(const std::string& path, Fault& error) {
  const Descriptor file{::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)};
  if (file.value < 0) {
    error = SystemFault(errno);
    return nullptr;
  }
  return WorkbookSheetWriter::Open(file.value, error);
}

bool WriteListIntoWorkbook(const std::string& path, WorkbookSheetWriter& workbook, const PipeListModel& model,
                           Fault& error) {
  if (!WriteRows(model, workbook)) {
    error = workbook.Error();
    return false;
  }
  std::unique_ptr<OutputFile> output = OutputFile::Create(path, error);
  return output && output->Write(workbook.Archive(), error) && output->Sync(error) && output->Commit(error);
}
