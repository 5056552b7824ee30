#pragma once

#include "documents/document_builder.h"
#include "documents/document_details.h"
#include "documents/list_sections.h"

class TextMetrics;

inline constexpr const char* kQuantitiesName = "Ведомость объемов работ";

// The bill of quantities of a list, section by section: the run insulated (m of pipe or m² of
// surface), the mats by stock thickness and layers (m³), the covering (m²); a refused section
// with its reason; at the end the totals, equal to the materials list's.
DocumentTable QuantitiesTable(const ComputedList& list);

// The table on A4 landscape in the frame, the title block on every sheet.
DocumentPages QuantitiesDocument(const ComputedList& list, const DocumentDetails& details, TextMetrics& metrics);
