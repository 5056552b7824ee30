#pragma once

// The brand words the window and the report share. The report's footer carries the user's own
// organisation instead of an address block of the maker (report/fill_report.h).
namespace maker_details {
inline constexpr const char* kMakerBrand = "KARVELT";           // the mat maker's logo
inline constexpr const char* kAuthorCompany = "АО \"КОРДАН\"";  // the program's author
inline constexpr const char* kProductBrand = "ЛАВИОР";          // the mats
inline constexpr const char* kSlogan = "Тепло под надежной защитой";
}  // namespace maker_details
