#include "pipelist/column_widths.h"

#include <memory>

#include <QSettings>
#include <QTableView>

#include "toolkit/user_settings.h"

namespace {

const QString kColumnWidthsKey = QStringLiteral("PipeList/columnWidths");

QString Caption(const QTableView& view, int column) {
  return view.model()->headerData(column, Qt::Horizontal).toString();
}

}  // namespace

void RestoreColumnWidths(QTableView& view) {
  const QVariantMap widths = OpenWindowState()->value(kColumnWidthsKey).toMap();
  for (int column = 0; column < view.model()->columnCount(); ++column) {
    if (const auto width = widths.value(Caption(view, column)).toInt(); width > 0) {
      view.setColumnWidth(column, width);
    } else {
      view.resizeColumnToContents(column);
    }
  }
}

void SaveColumnWidths(const QTableView& view) {
  const std::unique_ptr<QSettings> settings = OpenWindowState();
  QVariantMap widths = settings->value(kColumnWidthsKey).toMap();
  for (int column = 0; column < view.model()->columnCount(); ++column) {
    widths.insert(Caption(view, column), view.columnWidth(column));
  }
  settings->setValue(kColumnWidthsKey, widths);
}
