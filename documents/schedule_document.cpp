/*
 * Feeds the builder from top to bottom: centred title, optional list line, blank paragraph, table,
 * then the totals. The order of the calls is the order on the sheets, and Finish comes last
 * because it hands over the pages. The same column numbers pick the captions and the cells, so
 * every row has as many cells as the table has columns, in the same order.
 */
#include "documents/schedule_document.h"

#include "documents/document_builder.h"
#include "documents/text_metrics.h"

namespace {

constexpr TypeFace kTitleFace{12, true};
constexpr TypeFace kLineFace{8, false};
constexpr TypeFace kTotalsHeadingFace{8, true};

// What the first sheet says above the table: the list and the day.
std::string ListLine(const DocumentDetails& details) {
  std::string line;
  if (!details.listName.empty()) line = "Перечень: " + details.listName;
  // The separator goes in only after a list name; with neither part known the line stays empty and
  // the caller leaves the paragraph out.
  if (!details.date.empty()) line += (line.empty() ? "" : ". ") + std::string("Дата: ") + details.date;
  return line;
}

}  // namespace

DocumentPages ScheduleDocument(const ComputedList& list, const std::vector<std::size_t>& columns,
                               const DocumentDetails& details, TextMetrics& metrics) {
  DocumentBuilder builder(SheetOrientation::Landscape, details.TitleFields(kScheduleName), metrics);
  builder.Paragraph(kScheduleName, kTitleFace, 0, TextAlign::Centre);
  if (const std::string line = ListLine(details); !line.empty()) builder.Paragraph(line, kLineFace, 1.5);
  builder.Paragraph("", kLineFace);

  DocumentTable table;
  for (std::size_t column : columns) table.columns.push_back({list.ColumnCaption(column), list.NumericColumn(column)});
  table.rows.reserve(list.sections.size());
  for (const ListSection& section : list.sections) {
    // The reference holds while the cells are filled, as rows grows only on the next turn.
    TableRow& row = table.rows.emplace_back();
    row.kind = section.Refused() ? RowKind::Refused : RowKind::Plain;
    for (std::size_t column : columns) row.cells.push_back(list.CellText(section, column));
  }
  builder.Table(table);

  // The totals stay together: their heading, the lines and the note.
  builder.KeepRoom(metrics.LineHeightMm(kLineFace) * 12);
  builder.Paragraph("Итого", kTotalsHeadingFace, 3);
  for (const std::string& line : TotalsLines(list.totals)) builder.Paragraph(line, kLineFace);
  builder.Paragraph(kYearlyLossNote, kLineFace, 1);
  return builder.Finish();
}
