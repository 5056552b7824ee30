#include "pipelist/list_print.h"

#include "documents/document_painter.h"
#include "documents/list_sections.h"
#include "documents/schedule_document.h"
#include "documents/text_metrics.h"
#include "pipelist/pipe_list_model.h"

DocumentPages ScheduleOfList(const PipeListModel& model, const PrintedTable& table, const TitleBlock& title,
                             TextMetrics& metrics) {
  const std::vector<std::size_t> rows(table.rows.begin(), table.rows.end());
  const ComputedList list = ComputeList(model.Header(), model.Records(), rows, model.Tables(), model.Basis());
  const std::vector<std::size_t> columns(table.columns.begin(), table.columns.end());
  DocumentDetails details = title.details;
  details.listName = title.listName.toStdString();
  return ScheduleDocument(list, columns, details, metrics);
}

bool PrintList(QPrinter& printer, const PipeListModel& model, const PrintedTable& table, const TitleBlock& title,
               QString* error) {
  TextMetrics metrics;
  return PrintDocument(ScheduleOfList(model, table, title, metrics), printer, error);
}
