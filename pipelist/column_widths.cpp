/*
 * Keeps the table's column widths in the window state as one map from caption to width, and widens
 * the list's own text columns to their contents. Saving and restoring both go by the header text,
 * so a width follows its caption when the column stands elsewhere in another list. Columns with
 * equal captions share one entry, and the last of them decides the width saved.
 */
#include "pipelist/column_widths.h"

#include <algorithm>
#include <memory>

#include <QSettings>
#include <QTableView>

#include "pipelist/pipe_list_model.h"
#include "pipelist/pipe_list_view.h"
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
    // A caption that was not saved reads as 0, and so does one saved while its column was hidden;
    // such a column is fitted to its contents.
    if (const auto width = widths.value(Caption(view, column)).toInt(); width > 0) {
      view.setColumnWidth(column, width);
    } else {
      view.resizeColumnToContents(column);
    }
  }
}

void SaveColumnWidths(const QTableView& view) {
  const std::unique_ptr<QSettings> settings = OpenWindowState();
  // Saving starts from the stored map, so the widths of captions this list does not have are kept
  // for other lists.
  QVariantMap widths = settings->value(kColumnWidthsKey).toMap();
  for (int column = 0; column < view.model()->columnCount(); ++column) {
    widths.insert(Caption(view, column), view.columnWidth(column));
  }
  settings->setValue(kColumnWidthsKey, widths);
}

void WidenTextColumnsToContents(PipeListView& view, const PipeListModel& model, const QModelIndex& topLeft,
                                const QModelIndex& bottomRight) {
  const auto& columns = model.Header().columns;
  for (int column = topLeft.column(); column <= bottomRight.column() && column < model.InputColumnCount();
       ++column) {
    if (columns[static_cast<std::size_t>(column)].input != nullptr) continue;
    const int wanted = view.ContentsWidth(column);
    if (wanted > view.columnWidth(column)) view.setColumnWidth(column, std::min(wanted, 480));
  }
}
