#pragma once

#include "documents/document_details.h"
#include "documents/list_sections.h"
#include "documents/page_model.h"

class TextMetrics;

inline constexpr const char* kNoteName = "Расчет тепловой изоляции. Пояснительная записка";

// The explanatory note of a list on A4 portrait: a title sheet; the contents; the norm basis
// (the documents, the tables and the coefficients the sections used, with their sources, and the
// method's formulas once); for each section a compact calculation from its record — the inputs,
// the norm with the table cells it was interpolated from, the coefficients, λ at the mean
// temperature, the thickness, the layers ordered and the check at the installed thickness; a
// closing summary table; the sections not calculated, with their reasons.
DocumentPages NoteDocument(const ComputedList& list, const DocumentDetails& details, TextMetrics& metrics);
