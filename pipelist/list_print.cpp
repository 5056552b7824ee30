/*
 * Turns the table on screen into printed pages. ShownTable notes which rows and columns stand
 * there and in what order, ScheduleOfList computes those rows and lays them out, and PrintList
 * sends the pages to the printer. The row numbers passed between them are the model's, not the
 * view's.
 */
#include "pipelist/list_print.h"

#include "documents/document_painter.h"
#include "documents/list_sections.h"
#include "documents/schedule_document.h"
#include "documents/text_metrics.h"
#include "pipelist/pipe_list_model.h"

#include <QHeaderView>
#include <QSortFilterProxyModel>
#include <QTableView>

DocumentPages ScheduleOfList(const PipeListModel& model, const PrintedTable& table, const TitleBlock& title,
                             TextMetrics& metrics) {
  const std::vector<std::size_t> rows(table.rows.begin(), table.rows.end());
  const ComputedList list = ComputeList(model.Header(), model.Records(), rows, model.Tables(), model.Basis());
  const std::vector<std::size_t> columns(table.columns.begin(), table.columns.end());
  DocumentDetails details = title.details;
  details.listName = title.listName.toStdString();
  return ScheduleDocument(list, columns, details, metrics);
}

PrintedTable ShownTable(const PipeListModel& model, const QSortFilterProxyModel& proxy,
                        const QTableView& view) {
  PrintedTable table;
  for (int row = 0; row < proxy.rowCount(); ++row) {
    // Sorting and filtering give the proxy its own numbering, while the records are indexed by the
    // model's, so each place is mapped back.
    const int source = proxy.mapToSource(proxy.index(row, 0)).row();
    if (!model.States()[static_cast<std::size_t>(source)].blank) table.rows.push_back(source);
  }
  const QHeaderView* header = view.horizontalHeader();
  for (int visual = 0; visual < header->count(); ++visual) {
    // A column the user has dragged keeps its logical number; walking the visual places yields the
    // order on screen.
    const int column = header->logicalIndex(visual);
    if (!view.isColumnHidden(column)) table.columns.push_back(column);
  }
  return table;
}

bool PrintList(QPrinter& printer, const PipeListModel& model, const PrintedTable& table,
               const TitleBlock& title, QString* error) {
  TextMetrics metrics;
  return PrintDocument(ScheduleOfList(model, table, title, metrics), printer, error);
}
