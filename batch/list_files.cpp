/*
 * Picks the reader from what the descriptor holds and the writer from the output's name. A
 * workbook needs a regular file; anything else goes through LineReader and CsvReader, so a
 * workbook coming through a pipe is refused there by its ZIP signature.
 */
#include "list_files.h"

#include <sys/stat.h>

#include "csv.h"
#include "csv_writer.h"
#include "xlsx_reader.h"
#include "xlsx_writer.h"

namespace {

bool IsRegularFile(int descriptor) {
  struct stat status {};
  return ::fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode);
}

}  // namespace

bool OpenListReader(int descriptor, ListReader& reader, Fault& error) {
  reader = ListReader();
  if (IsRegularFile(descriptor) && LooksLikeXlsx(descriptor)) {
    auto workbook = std::make_unique<XlsxReader>();
    if (!workbook->Open(descriptor, error)) return false;
    reader.records = std::move(workbook);
  } else {
    reader.lines = std::make_unique<LineReader>(descriptor);
    // CsvReader keeps a reference to the LineReader, so lines has to live as long as records is
    // read.
    reader.records = std::make_unique<CsvReader>(*reader.lines);
  }
  return true;
}

bool NamesWorkbook(std::string_view path) {
  // Also turns away "", the name of standard output, which therefore gets CSV.
  if (path.size() < 5) return false;
  std::string extension(path.substr(path.size() - 5));
  for (char& c : extension) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c);
  return extension == ".xlsx";
}

std::unique_ptr<ResultWriter> ListWriterFor(OutputFile& output, const std::string& name, bool byteOrderMark,
                                            Fault& error) {
  if (!NamesWorkbook(name)) return std::make_unique<CsvWriter>(output, byteOrderMark);
  const std::string workbookFile = output.FileForLibrary(error);
  if (workbookFile.empty()) return nullptr;
  return std::make_unique<XlsxWriter>(workbookFile, name);
}
