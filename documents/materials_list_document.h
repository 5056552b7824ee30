#pragma once

#include "documents/document_builder.h"
#include "documents/document_details.h"
#include "documents/list_sections.h"

class TextMetrics;

inline constexpr const char* kMaterialsListName = "Спецификация оборудования, изделий и материалов";

// The materials list (GOST 21.110-2013, form 1) of a list: under «Тепловая
// изоляция» one row per stock thickness of the mats, m³, named and documented as the product
// settings say; under «Покровный слой» one row per kind of covering, m². The quantities are the
// list's totals, written as the list window writes them.
DocumentTable MaterialsListTable(const ComputedList& list, const DocumentDetails& details);

// The table on A4 landscape in the frame, the title block on every sheet.
DocumentPages MaterialsListDocument(const ComputedList& list, const DocumentDetails& details, TextMetrics& metrics);
