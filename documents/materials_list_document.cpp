/*
 * Builds the materials list from the sums in list.totals, without walking the sections.
 * MaterialsListTable lays those sums out as numbered rows under two group headings.
 * MaterialsListDocument places a title and a line of counts above that table on landscape sheets,
 * and takes the finished pages from the builder as its last step.
 */
#include "documents/materials_list_document.h"

#include <array>

#include "documents/text_metrics.h"
#include "fields/field_text.h"

namespace {

// Form 1's columns with the widths the standard gives them, mm; the form is scaled to the sheet.
struct FormColumn {
  const char* caption;
  double widthMm;
  bool numeric;
};
// The widths add up to 395 mm, more than the 297 mm of a landscape A4 sheet, so they act as
// proportions. The order here must match the order of the cells pushed in MaterialsListTable.
constexpr std::array<FormColumn, 9> kFormOne = {{
    {"Позиция", 20, false},
    {"Наименование и техническая характеристика", 130, false},
    {"Тип, марка оборудования. Обозначение документа, опросного листа", 60, false},
    {"Код продукции (оборудования, изделия, материала)", 35, false},
    {"Поставщик (завод-изготовитель)", 45, false},
    {"Единица измерения", 20, false},
    {"Количество", 20, true},
    {"Масса единицы, кг", 25, true},
    {"Примечание", 40, false},
}};

constexpr TypeFace kTitleFace{12, true};
constexpr TypeFace kLineFace{8, false};

// The covering's kinds, as the rows of a list choose them.
struct CoveringRow {
  const char* name;
  // A pointer to member lets one loop read either sum from the totals.
  double ListTotals::*amount;
};
constexpr std::array<CoveringRow, 2> kCoverings = {{
    {"Покровный слой металлический", &ListTotals::metalCladding},
    {"Покровный слой неметаллический", &ListTotals::otherCladding},
}};

}  // namespace

DocumentTable MaterialsListTable(const ComputedList& list, const DocumentDetails& details) {
  DocumentTable table;
  for (const FormColumn& column : kFormOne) table.columns.push_back({column.caption, column.numeric, column.widthMm});
  int position = 0;
  // Numbers only the rows pushed through it, so group headings take no position. It fills seven of
  // the nine cells: product code and supplier are blank, and unit mass and note are left off the
  // end.
  const auto row = [&](std::string name, const std::string& document, const char* unit, std::string quantity) {
    table.rows.push_back({{std::to_string(++position), std::move(name), document, "", "", unit, std::move(quantity)}});
  };
  table.rows.push_back({{"", "Тепловая изоляция"}, RowKind::Group});
  // The map is ordered by its key, so the mats come out from the thinnest stock to the thickest.
  for (const auto& [stockMm, cubicMetres] : list.totals.materialByStockMm) {
    row(details.productName + ", толщина " + FormatValue("%1.0f", stockMm) + " мм", details.productDocument, "м3",
        MaterialText(cubicMetres));
  }
  table.rows.push_back({{"", "Покровный слой"}, RowKind::Group});
  for (const CoveringRow& covering : kCoverings) {
    // A covering with a zero sum gets no row and uses up no position, though the group heading
    // above stays.
    if (list.totals.*(covering.amount) > 0.0) row(covering.name, "", "м2", CladdingText(list.totals.*(covering.amount)));
  }
  return table;
}

DocumentPages MaterialsListDocument(const ComputedList& list, const DocumentDetails& details, TextMetrics& metrics) {
  DocumentBuilder builder(SheetOrientation::Landscape, details.TitleFields(kMaterialsListName), metrics);
  builder.Paragraph(kMaterialsListName, kTitleFace, 0, TextAlign::Centre);
  std::string line = "Материалы тепловой изоляции по ведомости";
  if (!details.listName.empty()) line += " «" + details.listName + "»";
  // Refused rows are counted in rows as well, so they are subtracted here: 12 rows with 2 refused
  // give 10 sections.
  line += ": участков " + std::to_string(list.totals.rows - list.totals.refused);
  if (list.totals.refused > 0) line += ", не рассчитано " + std::to_string(list.totals.refused) + " (не включены)";
  builder.Paragraph(line + ".", kLineFace, 1.5);
  builder.Paragraph("", kLineFace);
  builder.Table(MaterialsListTable(list, details));
  return builder.Finish();
}
