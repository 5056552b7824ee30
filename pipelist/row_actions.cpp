#include "pipelist/row_actions.h"

#include "batch/batch_row.h"
#include "fields/calc_record_text.h"
#include "fields/report_values.h"
#include "pipelist/pipe_list_model.h"
#include "pipelist/row_record_dialog.h"
#include "report/fill_report.h"
#include "report/report_page.h"
#include "report/report_printer.h"

namespace {

// The row computed again; false when it is refused before its calculation.
bool Recalculate(const PipeListModel& model, int row, RowCalculation& calculation) {
  CalculateRow(model.Header(), model.Records()[static_cast<std::size_t>(row)], model.Tables(), calculation,
               model.Basis());
  return calculation.error.empty();
}

}  // namespace

QString RowName(const PipeListModel& model, int row) {
  const auto& header = model.Header();
  QString name;
  for (std::size_t i = 0; i < header.columns.size(); ++i) {
    if (header.columns[i].input == nullptr) {
      name = QString::fromStdString(model.CellText(row, static_cast<int>(i))).trimmed();
      break;
    }
  }
  return name.isEmpty() ? QStringLiteral("строка %1").arg(row + 1) : name;
}

void PrintRowReport(QWidget& parent, const PipeListModel& model, int row) {
  RowCalculation calculation;
  if (!Recalculate(model, row, calculation)) return;
  ReportPage page;
  FillReport(ReportValuesOf(calculation.inputs, calculation.design.outcome), page);
  PrintReportWithDialog(&parent, page, ModeOf(calculation.inputs));
}

void ShowRowRecord(QWidget& parent, const PipeListModel& model, int row) {
  RowCalculation calculation;
  if (!Recalculate(model, row, calculation)) return;
  const int mode = ModeOf(calculation.inputs);
  std::string text = CalcRecordText(calculation.design.outcome, mode);
  text += "\n" + ProductOrderText(calculation.design.order);
  if (mode <= 4) text += "\n" + InstalledCheckText(calculation.design.check, mode);
  RowRecordDialog dialog(QString::fromStdString(text), RowName(model, row), &parent);
  dialog.exec();
}
