/*
 * Turns the rows of a finished run into the documents asked for. During the run KeptRecords stands
 * between the reader and the batch and copies each row that passes. WriteListDocuments then takes
 * those rows, splits off the header, computes the list once and hands that one result to each
 * requested document in turn. The first failure ends the work, so documents written before it stay
 * and later ones are not begun.
 */
#include "calc/list_documents.h"

#include "batch/batch_header.h"
#include "batch/batch_row.h"
#include "batch/list_files.h"
#include "documents/document_files.h"
#include "documents/list_sections.h"
#include "documents/materials_list_document.h"
#include "documents/note_document.h"
#include "documents/quantities_document.h"
#include "documents/schedule_document.h"
#include "documents/schedule_preset.h"
#include "documents/text_metrics.h"
#include "fields/norms_location.h"

// The pointers lead into this request, so the result must not outlive it or a change to its paths.
std::vector<std::pair<const char*, const std::string*>> DocumentRequest::Files() const {
  std::vector<std::pair<const char*, const std::string*>> files;
  if (schedule) files.emplace_back("--schedule", &*schedule);
  if (materials) files.emplace_back("--materials", &*materials);
  if (quantities) files.emplace_back("--quantities", &*quantities);
  if (note) files.emplace_back("--note", &*note);
  return files;
}

// The source's error and note are passed on, because the batch sees just this object. A failed
// read keeps nothing.
bool KeptRecords::Next(InputRecord& record) {
  if (!source_.Next(record)) {
    error_ = source_.Error();
    return false;
  }
  note_ = source_.TakeNote();
  records_.push_back(record);
  return true;
}

namespace {

// A table document goes to a workbook or CSV by its name, else to a PDF.
bool NamesTableFile(std::string_view path) {
  // The length test comes first: for a name under four characters the subtraction would wrap round
  // and substr would throw.
  return NamesWorkbook(path) || (path.size() >= 4 && (path.substr(path.size() - 4) == ".csv" ||
                                                      path.substr(path.size() - 4) == ".CSV"));
}

}  // namespace

std::string WriteListDocuments(std::vector<InputRecord> records, const std::string& nameColumn,
                               const DocumentRequest& request, const DocumentDetails& details) {
  std::size_t first = 0;
  while (first < records.size() && IsBlankRow(records[first])) ++first;
  if (first == records.size()) return "the input has no header row";
  BatchHeader header;
  if (const Fault fault = ReadBatchHeader(records[first], nameColumn, header); !fault.Empty()) return fault.english;
  // Drops the header along with the blank rows before it: with two blank rows, first is 2 and
  // three rows go.
  records.erase(records.begin(), records.begin() + static_cast<std::ptrdiff_t>(first) + 1);
  const ComputedList list = ComputeWholeList(header, records, &ProgramNormTables());
  TextMetrics metrics;
  Fault fault;
  // Holds fault by reference: the write runs as the argument, so its text is already there when
  // the body reads it.
  const auto written = [&fault](bool done) { return done ? std::string() : fault.english; };
  if (request.schedule) {
    const DocumentPages pages = ScheduleDocument(list, SchedulePresetColumns(list), details, metrics);
    if (std::string error = written(WritePdfFile(pages, kScheduleName, *request.schedule, fault)); !error.empty())
      return error;
  }
  if (request.materials) {
    const std::string& path = *request.materials;
    // Just the chosen branch is evaluated, so a table file costs no page layout.
    const bool done = NamesTableFile(path)
                          ? WriteTableFile(MaterialsListTable(list, details), path, fault)
                          : WritePdfFile(MaterialsListDocument(list, details, metrics), kMaterialsListName, path, fault);
    if (std::string error = written(done); !error.empty()) return error;
  }
  if (request.quantities) {
    const std::string& path = *request.quantities;
    const bool done = NamesTableFile(path)
                          ? WriteTableFile(QuantitiesTable(list), path, fault)
                          : WritePdfFile(QuantitiesDocument(list, details, metrics), kQuantitiesName, path, fault);
    if (std::string error = written(done); !error.empty()) return error;
  }
  if (request.note) {
    if (std::string error = written(WritePdfFile(NoteDocument(list, details, metrics), kNoteName, *request.note, fault));
        !error.empty())
      return error;
  }
  return "";
}
