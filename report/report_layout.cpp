/*
 * Holds the report sheet as one constant table of labels, placed in units of 1/96 inch from the
 * sheet's corner, and gives it out whole and in order through Labels() or row by row through
 * FindLabel(). The renderer walks the table, fills the PrintDate row with the date and asks the
 * page for the other captions by name, so a row's name is the key that ties its place to its text.
 * The table is fixed at compile time, so the pointers and spans handed out stay valid for the
 * whole run.
 */
#include "report/report_layout.h"

#include <algorithm>
#include <array>

#include "report/maker_details.h"

namespace report_layout {
namespace {

// ReportLabel takes bold, underline and autoSize as three neighbouring bools, filled by position.
// The compiler would accept them in the wrong order, so the names in each row are what shows a
// swapped pair.
constexpr bool kBold = true;
constexpr bool kRegular = false;
// Besides the headings, the footer rule QRLabel19 depends on this: its text is nothing but spaces,
// so without the underline the row would paint an empty white box.
constexpr bool kUnderlined = true;
constexpr bool kNoUnderline = false;
// The renderer does not wrap such a label and paints its background as wide as the text, so the
// width in the row has no effect on the drawing: QRD1 covers its value whether that is narrower or
// wider than 53 units. The height still counts, as a minimum.
constexpr bool kAutoSize = true;
constexpr bool kFixedBox = false;

constexpr LabelRole kFixed = LabelRole::Fixed;
// The text of these rows repeats the label's name, which makes a row that was never filled easy to
// recognise.
constexpr LabelRole kVariable = LabelRole::Variable;
// Used for the two lines beside the headings, QRNormDoc and QRDesign, and for the four
// organisation lines of the footer. All six are fixed boxes, so a long text wraps instead of
// growing to the right.
constexpr LabelRole kSupplement = LabelRole::Supplement;
constexpr const char* kBlankText = " ";

// The footer rule: 161 underlined spaces print as a line across the page.
constexpr std::array<char, 162> kFooterRule = [] {
  // 162 characters hold the 161 spaces at indexes 0 to 160 and the terminator at 161. The text
  // field is a plain C string, so the array and the count in the comment above have to change
  // together.
  std::array<char, 162> spaces{};
  spaces.fill(' ');
  // Has to come after fill, which writes a space into the last element too; without it the label's
  // text would have no end.
  spaces.back() = '\0';
  return spaces;
}();

// The Symbol font's character 226, the registered-trademark sign.
constexpr const char* kRegisteredSign = "®";

using maker_details::kAuthorCompany;
using maker_details::kMakerBrand;
using maker_details::kProductBrand;
using maker_details::kSlogan;

// clang-format off
constexpr std::array kLabels = {
  //          name         left top width height font            pt  weight    underline     size        role       text
  // Header
  ReportLabel{"QRLabel9",    96,  80, 201, 25, kArial,         14, kBold,    kNoUnderline, kFixedBox, kFixed,    kMakerBrand},
  ReportLabel{"QRLabel11",  212,  72,  25, 28, kArial,         14, kRegular, kNoUnderline, kFixedBox, kFixed,    kRegisteredSign},
  ReportLabel{"QRLabel10",   96, 104, 225, 25, kTimesNewRoman, 12, kBold,    kNoUnderline, kFixedBox, kFixed,    kSlogan},
  ReportLabel{"QRLabel1",   544,  80, 201, 25, kArial,         14, kBold,    kNoUnderline, kFixedBox, kFixed,    kAuthorCompany},
  ReportLabel{"QRLabel2",   600, 112, 145, 41, kArial,         11, kRegular, kNoUnderline, kFixedBox, kFixed,    "Программа расчета тепловой изоляции"},
  ReportLabel{"QRDate",     600, 146,  41, 17, kArial,         10, kRegular, kNoUnderline, kFixedBox, kFixed,    "Дата: "},
  ReportLabel{"QRSysData1", 640, 146,  36, 17, kArial,         10, kRegular, kNoUnderline, kAutoSize, LabelRole::PrintDate, "QRSysData1"},
  // Body: mode and object
  ReportLabel{"QRLabel3",    96, 184,  87, 17, kArial,         10, kBold,    kUnderlined,  kAutoSize, kFixed,    "Вид расчета."},
  ReportLabel{"QRRegName",  192, 184, 553, 41, kArial,         10, kRegular, kNoUnderline, kFixedBox, kVariable, "QRRegName"},
  ReportLabel{"QRLabel4",    96, 232, 165, 17, kArial,         10, kBold,    kUnderlined,  kAutoSize, kFixed,    "Характеристика объекта"},
  ReportLabel{"QRLabel7",   104, 256, 129, 73, kArial,         10, kRegular, kNoUnderline, kFixedBox, kFixed,    "Объект  Расположение  Тепловая изоляция   Покрытие"},
  ReportLabel{"QRCon",      488, 256,  43, 17, kArial,         10, kRegular, kNoUnderline, kAutoSize, kVariable, "QRCon"},
  ReportLabel{"QRStat",     488, 272,  43, 17, kArial,         10, kRegular, kNoUnderline, kAutoSize, kVariable, "QRStat"},
  ReportLabel{"QRLabel8",   488, 288,  55, 17, kArial,         10, kRegular, kNoUnderline, kAutoSize, kFixed,    kProductBrand},
  ReportLabel{"QRType",     488, 304,  43, 17, kArial,         10, kRegular, kNoUnderline, kAutoSize, kVariable, "QRType"},
  // Body: input rows; each value stands 2 units above its caption, row 7's beside its second line
  ReportLabel{"QRLabel5",    96, 336, 146, 17, kArial,         10, kBold,    kUnderlined,  kAutoSize, kFixed,    "Данные для расчета: "},
  ReportLabel{"QRNormDoc",  256, 336, 489, 17, kArial,         10, kRegular, kNoUnderline, kFixedBox, kSupplement, kBlankText},
  ReportLabel{"QRN1",       104, 360, 377, 17, kArial,         10, kRegular, kNoUnderline, kFixedBox, kVariable, "QRN1"},
  ReportLabel{"QRD1",       496, 358,  53, 19, kArial,         11, kBold,    kNoUnderline, kAutoSize, kVariable, "QRD1"},
  ReportLabel{"QRN2",       104, 392, 377, 17, kArial,         10, kRegular, kNoUnderline, kFixedBox, kVariable, "QRN2"},
  ReportLabel{"QRD2",       496, 390,  53, 19, kArial,         11, kBold,    kNoUnderline, kAutoSize, kVariable, "QRD2"},
  ReportLabel{"QRN3",       104, 424, 377, 17, kArial,         10, kRegular, kNoUnderline, kFixedBox, kVariable, "QRN3"},
  ReportLabel{"QRD3",       496, 422,  53, 19, kArial,         11, kBold,    kNoUnderline, kAutoSize, kVariable, "QRD3"},
  ReportLabel{"QRN4",       104, 456, 377, 17, kArial,         10, kRegular, kNoUnderline, kFixedBox, kVariable, "QRN4"},
  ReportLabel{"QRD4",       496, 454,  53, 19, kArial,         11, kBold,    kNoUnderline, kAutoSize, kVariable, "QRD4"},
  ReportLabel{"QRN5",       104, 488, 377, 17, kArial,         10, kRegular, kNoUnderline, kFixedBox, kVariable, "QRN5"},
  ReportLabel{"QRD5",       496, 486,  53, 19, kArial,         11, kBold,    kNoUnderline, kAutoSize, kVariable, "QRD5"},
  ReportLabel{"QRN6",       104, 520, 377, 25, kArial,         10, kRegular, kNoUnderline, kFixedBox, kVariable, "QRN6"},
  ReportLabel{"QRD6",       496, 518,  53, 19, kArial,         11, kBold,    kNoUnderline, kAutoSize, kVariable, "QRD6"},
  ReportLabel{"QRN7",       104, 560, 377, 33, kArial,         10, kRegular, kNoUnderline, kFixedBox, kVariable, "QRN7"},
  ReportLabel{"QRD7",       496, 574,  53, 19, kArial,         11, kBold,    kNoUnderline, kAutoSize, kVariable, "QRD7"},
  ReportLabel{"QRN8",       104, 608, 377, 17, kArial,         10, kRegular, kNoUnderline, kFixedBox, kVariable, "QRN8"},
  ReportLabel{"QRD8",       496, 606,  53, 19, kArial,         11, kBold,    kNoUnderline, kAutoSize, kVariable, "QRD8"},
  ReportLabel{"QRN9",       104, 640, 377, 17, kArial,         10, kRegular, kNoUnderline, kFixedBox, kVariable, "QRN9"},
  ReportLabel{"QRD9",       496, 638,  53, 19, kArial,         11, kBold,    kNoUnderline, kAutoSize, kVariable, "QRD9"},
  // Body: results
  ReportLabel{"QRLabel6",    96, 672, 140, 17, kArial,         10, kBold,    kUnderlined,  kAutoSize, kFixed,    "Результаты расчета:"},
  ReportLabel{"QRDesign",   256, 672, 489, 17, kArial,         10, kRegular, kNoUnderline, kFixedBox, kSupplement, kBlankText},
  ReportLabel{"QRResName",  104, 704, 377, 33, kArial,         10, kRegular, kNoUnderline, kFixedBox, kVariable, "QRResName"},
  ReportLabel{"QRRes",      496, 702,  52, 25, kArial,         11, kBold,    kNoUnderline, kAutoSize, kVariable, "QRRes"},
  ReportLabel{"QRQDir",     104, 744, 377, 25, kArial,         10, kRegular, kNoUnderline, kFixedBox, kVariable, "QRQDir"},
  ReportLabel{"QRResQDir",  496, 742,  47, 25, kArial,         11, kBold,    kNoUnderline, kAutoSize, kVariable, "QRResQDir"},
  ReportLabel{"QRQReDir",   104, 776, 377, 25, kArial,         10, kRegular, kNoUnderline, kFixedBox, kVariable, "QRQReDir"},
  ReportLabel{"QRResQReDir",496, 774,  47, 25, kArial,         11, kBold,    kNoUnderline, kAutoSize, kVariable, "QRResQReDir"},
  // Footer; the organisation's lines are the user's (blank until set)
  ReportLabel{"QRLabel19",   96, 804, 649, 17, kArial,         10, kBold,    kUnderlined,  kFixedBox, kFixed,    kFooterRule.data()},
  ReportLabel{"QRLabel15",  104, 832, 273, 17, kArial,          9, kRegular, kNoUnderline, kFixedBox, kSupplement, kBlankText},
  ReportLabel{"QRLabel16",  104, 848, 273, 17, kArial,          9, kRegular, kNoUnderline, kFixedBox, kSupplement, kBlankText},
  ReportLabel{"QRLabel17",  104, 864, 273, 17, kArial,          9, kRegular, kNoUnderline, kFixedBox, kSupplement, kBlankText},
  ReportLabel{"QRLabel18",  104, 880, 273, 17, kArial,          9, kRegular, kNoUnderline, kFixedBox, kSupplement, kBlankText},
  ReportLabel{"QRLabel13",  568, 832, 137, 25, kArial,         14, kBold,    kNoUnderline, kFixedBox, kFixed,    kMakerBrand},
  ReportLabel{"QRLabel14",  680, 824,  25, 25, kArial,         14, kRegular, kNoUnderline, kFixedBox, kFixed,    kRegisteredSign},
  ReportLabel{"QRLabel12",  520, 856, 217, 25, kTimesNewRoman, 12, kBold,    kNoUnderline, kFixedBox, kFixed,    kSlogan},
};
// clang-format on

}  // namespace

// Table order is painting order, and each label first fills its box with white, so where boxes
// overlap the later row wins. QRLabel2 covers 112 to 153 vertically and QRDate starts at 146:
// placed after QRDate, QRLabel2 would wipe out the top of the date line. In the same way QRLabel11
// has to follow QRLabel9, and QRLabel14 has to follow QRLabel13, whose boxes they overlap.
std::span<const ReportLabel> Labels() {
  return kLabels;
}

// Looks a row up by its exact name, case included, and returns null when there is none, so callers
// must check. The search is linear and stops at the first match; names in the table are distinct,
// and a new row has to keep them so, or the later one could not be found here.
const ReportLabel* FindLabel(std::string_view name) {
  // The comparison is by characters, not by address, because the string_view on one side turns the
  // row's C string into a view as well.
  const auto found = std::find_if(kLabels.begin(), kLabels.end(),
                                  [name](const ReportLabel& label) { return label.name == name; });
  // The iterator of std::array need not be a plain pointer, hence the dereference and address; the
  // end test comes first because end must not be dereferenced.
  return found == kLabels.end() ? nullptr : &*found;
}

}  // namespace report_layout
