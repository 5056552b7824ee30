#include "pipelist/row_record_dialog.h"

#include <QFontDatabase>

namespace {

constexpr int kPrintPointSize = 10;

RecordTextDialog::Printing PrintingOf(const QString& rowName) {
  QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
  font.setPointSize(kPrintPointSize);
  return {QStringLiteral("Лавиор-ход-расчета-") + rowName, QStringLiteral("Ход расчета не напечатан."),
          QStringLiteral("Ход расчета — ") + rowName, font};
}

}  // namespace

RowRecordDialog::RowRecordDialog(const QString& text, const QString& rowName, QWidget* parent)
    : RecordTextDialog(text, PrintingOf(rowName), parent) {
  setObjectName(QStringLiteral("RowRecordDialog"));
  setWindowTitle(QStringLiteral("Ход расчета — ") + rowName);
}
