#pragma once

#include <string>

#include "documents/document_frame.h"
#include "fields/design_settings.h"

// Who a list's documents are by and for, and the product they order: the title blocks and the
// materials list read them. The window fills them from its settings, lavior-calc from its options
// or the same settings file.
struct DocumentDetails {
  OrganisationDetails organisation;
  std::string productName = kDefaultProductName;
  std::string productDocument;
  std::string listName;  // the list file's name
  std::string date;      // dd.MM.yyyy, the day the documents are made
  std::string stage;     // «П», «Р» or ""

  // The title block of one of the documents.
  TitleBlockFields TitleFields(const char* documentName) const;
};

// The details from the settings, dated today.
DocumentDetails DetailsFromSettings(const DesignSettings& settings, std::string listName);
