/*
 * Turns one list row into a printed report, a record dialog or a context menu. Report and record
 * go through the same recalculation and quietly do nothing when it reports an error, while the
 * menu reads the state the model already keeps to decide which of the two to offer. Row numbers
 * are the list's own and index the model's vectors directly, so they must be in range.
 */
#include "pipelist/row_actions.h"

#include <QMenu>

#include "batch/batch_row.h"
#include "fields/calc_record_text.h"
#include "fields/report_values.h"
#include "pipelist/pipe_list_model.h"
#include "pipelist/row_record_dialog.h"
#include "report/calculation_page.h"
#include "report/report_page.h"
#include "report/report_printer.h"
#include "toolkit/user_settings.h"

namespace {

// The row computed again; false when it is refused before its calculation.
bool Recalculate(const PipeListModel& model, int row, RowCalculation& calculation) {
  CalculateRow(model.Header(), model.Records()[static_cast<std::size_t>(row)], model.Tables(), calculation,
               model.Basis());
  // A calculation that ran but refused its inputs leaves the error empty and still counts as done
  // here; its refusal is in the design's outcome.
  return calculation.error.empty();
}

}  // namespace

QString RowName(const PipeListModel& model, int row) {
  const auto& header = model.Header();
  QString name;
  for (std::size_t i = 0; i < header.columns.size(); ++i) {
    // The name comes from the first column that has no input attached; later ones are not tried.
    // Blank text there, or no such column, makes row 0 «строка 1».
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
  FillCalculationPage(ReportValuesOf(calculation.inputs, calculation.design.outcome), &calculation.design,
                      LoadUserSettings().organisation, page);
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

void ExecRowMenu(QWidget& parent, const PipeListModel& model, int row, const QPoint& where,
                 const std::function<void()>& duplicateRows, const std::function<void()>& deleteRows) {
  const RowState& state = model.States()[static_cast<std::size_t>(row)];
  QMenu menu(&parent);
  menu.setObjectName(QStringLiteral("RowMenu"));
  QAction* report = menu.addAction(QStringLiteral("Отчет по строке…"));
  report->setObjectName(QStringLiteral("RowReport"));
  report->setEnabled(!state.Refused() && !state.blank);
  QObject::connect(report, &QAction::triggered, &parent,
                   [&parent, &model, row] { PrintRowReport(parent, model, row); });
  QAction* record = menu.addAction(QStringLiteral("Ход расчета…"));
  record->setObjectName(QStringLiteral("RowRecord"));
  // Unlike the report, the record stays available when the calculation itself refused the inputs,
  // as only an error from before it disables the entry.
  record->setEnabled(!state.blank && state.error.empty());
  QObject::connect(record, &QAction::triggered, &parent,
                   [&parent, &model, row] { ShowRowRecord(parent, model, row); });
  menu.addSeparator();
  menu.addAction(QStringLiteral("Дублировать строки"), &parent, duplicateRows);
  menu.addAction(QStringLiteral("Удалить строки"), &parent, deleteRows);
  // Blocks until the menu closes. The menu and its actions end with this function, so the
  // references captured above are not used after it returns.
  menu.exec(where);
}
