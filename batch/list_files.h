#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "input_record.h"
#include "line_reader.h"
#include "output_file.h"
#include "result_writer.h"

// Which reader and writer a pipe list takes, for lavior-calc and the list window alike.

// The rows of a list read from an open descriptor: a workbook when it is a regular file that
// looks like one, CSV otherwise (a pipe or a terminal included).
struct ListReader {
  std::unique_ptr<LineReader> lines;  // for CSV
  std::unique_ptr<RecordSource> records;
};
// False, with the reason in error, when a workbook cannot be opened.
bool OpenListReader(int descriptor, ListReader& reader, Fault& error);

// Whether a file name asks for a workbook (.xlsx, in any case).
bool NamesWorkbook(std::string_view path);

// The writer of a list going to output: a workbook when name asks for one, else CSV with or
// without a byte-order mark. name is "" for standard output. Null, with error, when the workbook
// has no file to be written to.
std::unique_ptr<ResultWriter> ListWriterFor(OutputFile& output, const std::string& name, bool byteOrderMark,
                                            Fault& error);
