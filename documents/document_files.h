#pragma once

#include <string>

#include "batch/fault.h"
#include "documents/document_builder.h"
#include "documents/page_model.h"

// Writing a document to a file as lavior-calc writes its other outputs: under a temporary name,
// renamed over the target only when complete, so a failed run leaves an earlier file as it was.

// A document's table as a workbook (a .xlsx name, numbers as numbers) or as CSV (any other name,
// ";" and decimal commas, with a UTF-8 byte-order mark): the header row, then the rows.
bool WriteTableFile(const DocumentTable& table, const std::string& path, Fault& error);

// The sheets as a PDF file; title names the document in the file's properties.
bool WritePdfFile(const DocumentPages& pages, const std::string& title, const std::string& path, Fault& error);
