#include "pipelist/row_record_dialog.h"

#include <QFontDatabase>

namespace {

constexpr int kPrintPointSize = 10;

// The row's name made safe as a part of a file name; the title and the sheets keep it as typed.
QString SafeStem(const QString& text) {
  QString stem;
  for (const QChar c : text.left(60))
    stem += c.isLetterOrNumber() || c == QLatin1Char('-') ? c : QLatin1Char('_');
  return stem.isEmpty() ? QStringLiteral("строка") : stem;
}

RecordTextDialog::Printing PrintingOf(const QString& rowName) {
  QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
  font.setPointSize(kPrintPointSize);
  return {QStringLiteral("Лавиор-ход-расчета-") + SafeStem(rowName),
          QStringLiteral("Ход расчета не напечатан."), QStringLiteral("Ход расчета — ") + rowName, font};
}

}  // namespace

RowRecordDialog::RowRecordDialog(const QString& text, const QString& rowName, QWidget* parent)
    : RecordTextDialog(text, PrintingOf(rowName), parent) {
  setObjectName(QStringLiteral("RowRecordDialog"));
  setWindowTitle(QStringLiteral("Ход расчета — ") + rowName);
}
