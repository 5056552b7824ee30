#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "batch/input_record.h"
#include "documents/document_details.h"

// The documents of a design set lavior-calc writes for the whole list, each to its own file.
struct DocumentRequest {
  std::optional<std::string> schedule;       // PDF
  std::optional<std::string> materials;  // PDF, XLSX or CSV by the name
  std::optional<std::string> quantities;     // PDF, XLSX or CSV by the name
  std::optional<std::string> note;           // PDF

  bool Any() const { return schedule || materials || quantities || note; }
  // Every file asked for, with the option that named it.
  std::vector<std::pair<const char*, const std::string*>> Files() const;
};

// The rows a run reads, kept as they pass for the documents made once the run is complete.
class KeptRecords : public RecordSource {
 public:
  explicit KeptRecords(RecordSource& source) : source_(source) {}

  bool Next(InputRecord& record) override;

  std::vector<InputRecord>& Records() { return records_; }

 private:
  RecordSource& source_;
  std::vector<InputRecord> records_;
};

// Writes the documents asked for from the list's rows (the header first; blank rows before it
// are passed over), each under a temporary name renamed when complete. "" or why not.
std::string WriteListDocuments(std::vector<InputRecord> records, const std::string& nameColumn,
                               const DocumentRequest& request, const DocumentDetails& details);
