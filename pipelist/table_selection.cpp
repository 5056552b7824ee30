/*
 * Turns what is selected in a sorted and filtered view into edits of the list behind it. Blocks
 * are measured in view positions, so that "above", "below" and "next" mean what the user sees, and
 * cells are mapped through the proxy before the model is asked to change them. Clear and FillDown
 * gather their changes, each with the text before and after, and hand them to the model in one
 * call.
 */
#include "pipelist/table_selection.h"

#include <algorithm>
#include <set>

#include <QClipboard>
#include <QGuiApplication>
#include <QItemSelectionModel>
#include <QSortFilterProxyModel>
#include <QTableView>

#include "pipelist/pipe_list_model.h"

namespace {

// The selected cells, or the current one where nothing is selected.
QModelIndexList SelectedOrCurrent(const QTableView& view) {
  QModelIndexList cells = view.selectionModel()->selectedIndexes();
  if (cells.isEmpty() && view.currentIndex().isValid()) cells.append(view.currentIndex());
  return cells;
}

}  // namespace

int TableSelection::CurrentRow() const {
  const QModelIndex current = view_.currentIndex();
  return current.isValid() ? proxy_.mapToSource(current).row() : -1;
}

std::vector<int> TableSelection::SelectedRows() const {
  // The set folds several selected cells of one row into a single entry and gives the rows in
  // ascending order.
  std::set<int> rows;
  for (const QModelIndex& index : view_.selectionModel()->selectedIndexes())
    rows.insert(proxy_.mapToSource(index).row());
  if (rows.empty() && CurrentRow() >= 0) rows.insert(CurrentRow());
  return {rows.begin(), rows.end()};
}

void TableSelection::Copy() const {
  const QModelIndexList selected = SelectedOrCurrent(view_);
  if (selected.isEmpty()) return;
  // Finds the rectangle around the selection. Cells at (0, 0) and (2, 1) copy as three rows of two
  // columns, including the cells between them that are not selected.
  int top = selected.first().row(), bottom = top, left = selected.first().column(), right = left;
  for (const QModelIndex& index : selected) {
    top = std::min(top, index.row());
    bottom = std::max(bottom, index.row());
    left = std::min(left, index.column());
    right = std::max(right, index.column());
  }
  QString text;
  for (int row = top; row <= bottom; ++row) {
    QStringList cells;
    for (int column = left; column <= right; ++column) {
      if (view_.isColumnHidden(column)) continue;
      cells << proxy_.index(row, column).data(Qt::EditRole).toString();
    }
    text += cells.join(QLatin1Char('\t')) + QLatin1Char('\n');
  }
  QGuiApplication::clipboard()->setText(text);
}

void TableSelection::Paste() {
  const QString text = QGuiApplication::clipboard()->text();
  const QModelIndex current = view_.currentIndex();
  if (text.isEmpty()) return;
  const int startColumn = current.isValid() ? current.column() : 0;
  if (model_.IsResultColumn(startColumn)) return;
  // The rows as the user sees them from the current one on; past the last, new rows.
  std::vector<int> rows;
  // With no current cell the loop starts at the end and collects nothing, so the text goes wholly
  // into new rows. The list rows are collected before the model is changed, because a sorting
  // proxy can reorder its rows once their data changes.
  for (int row = current.isValid() ? current.row() : proxy_.rowCount(); row < proxy_.rowCount(); ++row) {
    rows.push_back(proxy_.mapToSource(proxy_.index(row, 0)).row());
  }
  model_.Paste(rows, startColumn, text);
}

void TableSelection::Clear() {
  std::vector<CellChange> changes;
  for (const QModelIndex& index : SelectedOrCurrent(view_)) {
    const QModelIndex source = proxy_.mapToSource(index);
    // Results are computed, so a selection across both kinds of column empties the inputs alone.
    if (model_.IsResultColumn(source.column())) continue;
    changes.push_back({source.row(), source.column(), model_.CellText(source.row(), source.column()), ""});
  }
  model_.EditCells(std::move(changes), QStringLiteral("Очистка ячеек"));
}

void TableSelection::FillDown() {
  const QModelIndexList selected = SelectedOrCurrent(view_);
  if (selected.isEmpty()) return;
  int top = selected.first().row(), bottom = top;
  std::set<int> columns;
  for (const QModelIndex& index : selected) {
    top = std::min(top, index.row());
    bottom = std::max(bottom, index.row());
    columns.insert(index.column());
  }
  // A selection within one row is filled from the row above: with row 4 selected, top becomes 3
  // and bottom stays 4. The first shown row has nothing above it, so nothing happens.
  if (top == bottom) {
    if (top == 0) return;
    --top;
  }
  std::vector<CellChange> changes;
  for (const int column : columns) {
    const int source = proxy_.mapToSource(proxy_.index(top, column)).column();
    if (model_.IsResultColumn(source) || view_.isColumnHidden(column)) continue;
    // The text is read once for the column, from the top row as shown, which after sorting can be
    // any row of the list.
    const std::string text = model_.CellText(proxy_.mapToSource(proxy_.index(top, column)).row(), source);
    for (int row = top + 1; row <= bottom; ++row) {
      const int target = proxy_.mapToSource(proxy_.index(row, column)).row();
      std::string before = model_.CellText(target, source);
      // Cells that already hold the text are left out, and a fill that would change nothing makes
      // no edit at all.
      if (before != text) changes.push_back({target, source, std::move(before), text});
    }
  }
  if (!changes.empty()) model_.EditCells(std::move(changes), QStringLiteral("Заполнение вниз"));
}

void TableSelection::AddRowAtEnd() {
  model_.AddRows(1);
  // The new row is last in the list, but sorting can show it elsewhere, so its place in the view
  // is looked up after it is added.
  const QModelIndex added = proxy_.mapFromSource(model_.index(model_.rowCount() - 1, 0));
  view_.selectionModel()->setCurrentIndex(added, QItemSelectionModel::ClearAndSelect);
  view_.scrollTo(added);
}

void TableSelection::InsertRowAtCurrent() {
  // With no current row, -1 becomes 0 and the row goes in at the start of the list.
  const int row = std::max(0, CurrentRow());
  model_.InsertRowsAt(row, 1);
  view_.selectionModel()->setCurrentIndex(proxy_.mapFromSource(model_.index(row, 0)),
                                          QItemSelectionModel::ClearAndSelect);
}
