#pragma once

#include <vector>

#include "documents/document_details.h"
#include "documents/list_sections.h"
#include "documents/page_model.h"

class TextMetrics;

inline constexpr const char* kScheduleName = "Ведомость тепловой изоляции";

// The insulation schedule of a list on A4 landscape: the chosen columns (the list window's
// numbering) under their Russian captions, every text wrapped whole and every number whole,
// refused rows shaded with their reason, the totals after the last row, in the frame with the
// title block on every sheet.
DocumentPages ScheduleDocument(const ComputedList& list, const std::vector<std::size_t>& columns,
                               const DocumentDetails& details, TextMetrics& metrics);
