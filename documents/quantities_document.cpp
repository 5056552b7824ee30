/*
 * Builds the table of work quantities and the landscape document around it. QuantitiesTable walks
 * the sections in list order, and AddSection adds a group heading and the rows of work for each,
 * with one position counter running through them all. AddTotals then closes the table with the
 * list's sums, which are taken from list.totals and not added up again from the rows.
 */
#include "documents/quantities_document.h"

#include <variant>

#include "documents/text_metrics.h"
#include "fields/field_text.h"

namespace {

constexpr TypeFace kTitleFace{12, true};
constexpr TypeFace kLineFace{8, false};

// Takes metres and writes whole millimetres: 0.219 becomes 219.
std::string Millimetres(double metres) { return FormatValue("%1.0f", metres * 1000.0); }

// What is insulated: «трубопровода Ø 219», «плоской поверхности», «подающего и обратного
// трубопроводов Ø 530 в канале».
std::string ObjectOf(const CalcInputs& inputs) {
  // The channel is tested first because its wording names two pipes; left to the visit below, it
  // would read as a single one.
  if (const auto* channel = std::get_if<ChannelInputs>(&inputs)) {
    return "подающего и обратного трубопроводов Ø " + Millimetres(channel->pipeDiameter) + " в канале";
  }
  return std::visit(
      [](const auto& in) -> std::string {
        // The flat test is compiled only for input types that have a surface. The others go
        // straight to the diameter, so each type in the variant needs a pipeDiameter.
        if constexpr (requires { in.surface; }) {
          if (in.surface == Surface::Flat) return "плоской поверхности";
        }
        return "трубопровода Ø " + Millimetres(in.pipeDiameter);
      },
      inputs);
}

std::string LayersText(int count) {
  // Picks the Russian plural by the last digit, with 11 to 14 as exceptions: 1 and 21 take "слой",
  // 2 and 22 take "слоя", 5, 11 and 12 take "слоев". The last two digits are checked so that 112
  // follows 12 and not 2.
  const int lastTwo = count % 100;
  const int last = count % 10;
  const char* word = (last == 1 && lastTwo != 11) ? "слой" : (last >= 2 && last <= 4 && (lastTwo < 12 || lastTwo > 14)) ? "слоя" : "слоев";
  return std::to_string(count) + " " + word;
}

void AddSection(DocumentTable& table, const ListSection& section, int& position) {
  table.rows.push_back({{"", section.name}, RowKind::Group});
  // Raises the shared counter, so numbering goes on from one section to the next. Rows pushed
  // directly, such as headings and refusals, take no number.
  const auto row = [&](std::string work, const char* unit, std::string quantity, std::string note = {}) {
    table.rows.push_back({{std::to_string(++position), std::move(work), unit, std::move(quantity), std::move(note)}});
  };
  // Returns before the order is read, so a refused section shows only its heading and the reason.
  if (section.Refused()) {
    table.rows.push_back({{"", "Не рассчитан: " + section.Why()}, RowKind::Refused});
    return;
  }
  const RowCalculation& calculation = section.calculation;
  const ProductOrder& order = calculation.design.order;
  const bool flat = order.surface == Surface::Flat;
  const bool channel = calculation.mode == 5;
  // The same field, order.run, is an area in m² for a flat surface and a length in metres for a
  // pipe, so the caption and unit must be chosen with it.
  if (flat) {
    row("Площадь изолируемой поверхности", "м2", CladdingText(order.run));
  } else {
    row(channel ? "Длина трассы (две трубы)" : "Длина трубопровода", "м", FormatValue("%1.2f", order.run));
  }
  // The area or length row above is already in place, so a section without an order still shows
  // its size. The reason follows unnumbered, and a null message leaves its part empty.
  if (!order.Ordered()) {
    table.rows.push_back({{"", std::string("Изоляция не заказывается: ") + (order.message != nullptr ? order.message : "")}});
    return;
  }
  const std::string installed = "δ в конструкции " + FormatValue("%1.1f", order.installedMm) + " мм";
  // One numbered row for each stock thickness in the order; the installed thickness in the note is
  // the whole layer's, so it repeats on each of them.
  for (const OrderedStock& kind : order.stock) {
    row("Изоляция " + ObjectOf(calculation.inputs) + " матами толщиной " + FormatValue("%1.0f", kind.thicknessMm) +
            " мм в " + LayersText(kind.count),
        "м3", MaterialText(kind.material), installed);
  }
  row(std::string(section.amounts.metalCover ? "Покровный слой металлический" : "Покровный слой неметаллический") +
          " по изоляции " + ObjectOf(calculation.inputs),
      "м2", CladdingText(order.cladding));
}

void AddTotals(DocumentTable& table, const ListTotals& totals) {
  table.rows.push_back({{"", "Итого по ведомости"}, RowKind::Group});
  for (const auto& [stockMm, cubicMetres] : totals.materialByStockMm) {
    table.rows.push_back(
        {{"", "Маты толщиной " + FormatValue("%1.0f", stockMm) + " мм", "м3", MaterialText(cubicMetres)}, RowKind::Total});
  }
  // Printed even when the sum is zero, unlike the covering rows below, which appear only for a sum
  // above zero.
  table.rows.push_back({{"", "Маты, всего", "м3", MaterialText(totals.material)}, RowKind::Total});
  if (totals.metalCladding > 0.0) {
    table.rows.push_back({{"", "Покровный слой металлический", "м2", CladdingText(totals.metalCladding)}, RowKind::Total});
  }
  if (totals.otherCladding > 0.0) {
    table.rows.push_back({{"", "Покровный слой неметаллический", "м2", CladdingText(totals.otherCladding)}, RowKind::Total});
  }
}

}  // namespace

DocumentTable QuantitiesTable(const ComputedList& list) {
  DocumentTable table;
  table.columns = {{"№ п/п", false, 12}, {"Наименование работ", false, 150}, {"Ед. изм.", false, 16},
                   {"Количество", true, 24}, {"Примечание", false, 60}};
  // Lives outside the loop and is passed by reference, which keeps the numbering continuous over
  // the whole list.
  int position = 0;
  for (const ListSection& section : list.sections) AddSection(table, section, position);
  AddTotals(table, list.totals);
  return table;
}

DocumentPages QuantitiesDocument(const ComputedList& list, const DocumentDetails& details, TextMetrics& metrics) {
  DocumentBuilder builder(SheetOrientation::Landscape, details.TitleFields(kQuantitiesName), metrics);
  builder.Paragraph(kQuantitiesName, kTitleFace, 0, TextAlign::Centre);
  if (!details.listName.empty()) builder.Paragraph("По ведомости «" + details.listName + "»", kLineFace, 1.5);
  builder.Paragraph("", kLineFace);
  builder.Table(QuantitiesTable(list));
  return builder.Finish();
}
