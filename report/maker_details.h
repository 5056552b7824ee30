#pragma once

// The brand words the window and the report share, and the maker's address block printed on the
// report's footer. The company, address, telephone and web address are sample details, not a
// real firm's.
namespace maker_details {
inline constexpr const char* kMakerBrand = "KARVELT";           // the mat maker's logo
inline constexpr const char* kAuthorCompany = "АО \"КОРДАН\"";  // the program's author
inline constexpr const char* kProductBrand = "ЛАВИОР";          // the mats
inline constexpr const char* kSlogan = "Тепло под надежной защитой";
inline constexpr const char* kCompanyName = "ООО «Карвелт Изоляция» (образец)";
inline constexpr const char* kPostalAddress = "000000, г. Образцовск, ул. Примерная, д. 1";
inline constexpr const char* kPhoneAndFax = "Тел./факс: +7 (000) 000-00-00";
inline constexpr const char* kWebAddress = "www.karvelt.example";
}  // namespace maker_details
