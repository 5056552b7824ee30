#pragma once

#include <span>
#include <string_view>

#include "report/report_label.h"

// The fixed layout of the one-page A4 report: the sheet, its printable area and its labels.
namespace report_layout {

// Label positions are in 1/96 inch from the top-left corner of the sheet.
inline constexpr double kUnitsPerInch = 96.0;
inline constexpr double kMillimetresPerInch = 25.4;
inline constexpr double kMillimetresPerUnit = kMillimetresPerInch / kUnitsPerInch;

// A4 portrait, 210 x 297 mm, is 794 x 1123 units.
inline constexpr double kSheetWidthMm = 210.0;
inline constexpr double kSheetHeightMm = 297.0;

// The margins bound the printable area; they do not move the labels.
inline constexpr double kMarginLeftMm = 25.0;
inline constexpr double kMarginTopMm = 10.0;
inline constexpr double kMarginRightMm = 10.0;
inline constexpr double kMarginBottomMm = 10.0;

// Stand-ins with the same metrics as the faces the page was designed with.
inline constexpr const char* kArial = "Liberation Sans";
inline constexpr const char* kTimesNewRoman = "Liberation Serif";

// The date field shows the day of printing in this form.
inline constexpr const char* kDateFormat = "dd.MM.yyyy";

// Every label of the page in drawing order: a later label's white background covers an
// earlier one where their boxes overlap (the raised ® boxes overlap the brand boxes).
std::span<const ReportLabel> Labels();

// The label of that name, or nullptr.
const ReportLabel* FindLabel(std::string_view name);

}  // namespace report_layout
