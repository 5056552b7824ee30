#pragma once

#include <memory>
#include <string>
#include <vector>

#include "batch/fault.h"
#include "batch/input_record.h"

// A pipe list as a file holds it: the header row and the rows that carry something, each row's
// cells as read (a workbook's numbers with their texts). Result columns a file brings along
// (lavior-calc's output, a list saved before) are left out: they are computed afresh.
struct ListFileContents {
  InputRecord header;
  std::vector<InputRecord> rows;
  std::string note;  // a remark about the file as a whole (its encoding), or ""
};

// Whether a symbolic link in the file's own place is followed: an autosave copy is only ever a
// file the program wrote itself.
enum class LinkInPlace { Follow, Refuse };

// Reads a CSV file in any dialect lavior-calc reads, or an XLSX workbook (told by its first
// bytes, as lavior-calc tells them). False with the reason, naming the line, when the file
// cannot be read to its end.
bool ReadListFile(const std::string& path, ListFileContents& contents, Fault& error,
                  LinkInPlace link = LinkInPlace::Follow);

class PipeListModel;

// Writes the list as lavior-calc writes its results: CSV (";" separated, UTF-8 with a byte-order
// mark, decimal commas) or, for a name ending in ".xlsx", a workbook; every input and carried
// column as it stands, then the result columns. The file is written under a temporary name and
// renamed over the target only when it is whole. False with the reason.
bool WriteListFile(const std::string& path, const PipeListModel& model, Fault& error);

class WorkbookSheetWriter;

// The workbook a list came from, read again so the list can be written into it in place of its
// first sheet, everything else in it kept (WorkbookSheetWriter); nullptr and the reason when it
// cannot be carried over.
std::unique_ptr<WorkbookSheetWriter> ReopenWorkbook(const std::string& path, Fault& error);

// Writes the list into the reopened workbook and the whole workbook to path, as WriteListFile
// writes a file. False with the reason.
bool WriteListIntoWorkbook(const std::string& path, WorkbookSheetWriter& workbook, const PipeListModel& model,
                           Fault& error);
