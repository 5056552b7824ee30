/*
 * Writes a document's table or its painted sheets to a file. Both writers create the output, write
 * the content and call Complete last, so an early return on a failure leaves before the commit.
 * The reason goes back through error, which the table writer copies from its ResultWriter.
 */
#include "documents/document_files.h"

#include <memory>
#include <optional>
#include <vector>

#include "batch/batch_row.h"
#include "batch/list_files.h"
#include "batch/output_file.h"
#include "documents/document_painter.h"

namespace {

// Completes the file: its bytes on the disk, then its name.
bool Complete(OutputFile& output, Fault& error) { return output.Sync(error) && output.Commit(error); }

}  // namespace

bool WriteTableFile(const DocumentTable& table, const std::string& path, Fault& error) {
  std::unique_ptr<OutputFile> output = OutputFile::Create(path, error);
  if (!output) return false;
  std::unique_ptr<ResultWriter> writer = ListWriterFor(*output, path, true, error);
  if (!writer) return false;
  std::vector<OutputCell> cells;
  for (const TableColumn& column : table.columns) cells.push_back({column.caption, std::nullopt});
  if (!writer->WriteRow(cells)) {
    error = writer->Error();
    return false;
  }
  for (const TableRow& row : table.rows) {
    cells.clear();
    for (std::size_t c = 0; c < table.columns.size(); ++c) {
      // A row may hold fewer cells than the table has columns; the rest are written empty, so each
      // row is as wide as the header.
      const std::string_view text = c < row.cells.size() ? std::string_view(row.cells[c]) : std::string_view();
      std::optional<double> number;
      if (table.columns[c].numeric && writer->WantsNumbers()) number = CellNumber(text);
      cells.push_back({text, number});
    }
    if (!writer->WriteRow(cells)) {
      error = writer->Error();
      return false;
    }
  }
  if (!writer->Finish()) {
    error = writer->Error();
    return false;
  }
  // The writer was made over the output, so it is destroyed before the output is synced and
  // committed.
  writer.reset();
  return Complete(*output, error);
}

bool WritePdfFile(const DocumentPages& pages, const std::string& title, const std::string& path, Fault& error) {
  std::unique_ptr<OutputFile> output = OutputFile::Create(path, error);
  if (!output) return false;
  const QByteArray bytes = DocumentPdf(pages, QString::fromStdString(title));
  // A failed write stops the chain here, and the output is not committed.
  return output->Write(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())), error) &&
         Complete(*output, error);
}
