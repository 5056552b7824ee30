/*
 * Sets up a table for quick keyboard entry and overrides the hooks that steer its current cell.
 * Which cells Tab stops at is decided by the item flags of the attached model, so a change in
 * those flags changes the Tab order without touching this code. Enter reaches GoDown by two
 * routes, keyPressEvent when no editor is open and closeEditor when one has just committed, and
 * the editing check in the first keeps the two apart.
 */
#include "pipelist/pipe_list_view.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>

PipeListView::PipeListView(QWidget* parent) : QTableView(parent) {
  setObjectName(QStringLiteral("ListTable"));
  setAccessibleName(QStringLiteral("Ведомость"));
  setSelectionMode(QAbstractItemView::ExtendedSelection);
  setSelectionBehavior(QAbstractItemView::SelectItems);
  setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                  QAbstractItemView::AnyKeyPressed);
  setSortingEnabled(true);
  setTabKeyNavigation(true);
  setWordWrap(false);
  horizontalHeader()->setSectionsMovable(false);
  horizontalHeader()->setHighlightSections(true);
  verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
}

QModelIndex PipeListView::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
  if (action != MoveNext && action != MovePrevious) return QTableView::moveCursor(action, modifiers);
  const QAbstractItemModel* list = model();
  if (list == nullptr || list->rowCount() == 0 || list->columnCount() == 0) return {};
  const int columns = list->columnCount();
  const int cells = list->rowCount() * columns;
  const QModelIndex current = currentIndex();
  // Cells are numbered row by row: with 5 columns, row 0, column 4 is cell 4, and MoveNext goes on
  // to 5, which is row 1, column 0. Without a current cell the -1 makes MoveNext begin at cell 0.
  int at = current.isValid() ? current.row() * columns + current.column() : -1;
  // One lap at most, so a list with no editable cell ends the loop and keeps the current cell.
  for (int step = 0; step < cells; ++step) {
    at = action == MoveNext ? (at + 1) % cells : (at - 1 + cells) % cells;
    const int row = at / columns;
    const int column = at % columns;
    if (isColumnHidden(column) || isRowHidden(row)) continue;
    const QModelIndex index = list->index(row, column);
    if (list->flags(index) & Qt::ItemIsEditable) return index;
  }
  return current;
}

void PipeListView::GoDown() {
  const QModelIndex current = currentIndex();
  // A valid current index also means a model is attached, so model() can be used after this test.
  if (!current.isValid() || current.row() + 1 >= model()->rowCount()) return;
  setCurrentIndex(model()->index(current.row() + 1, current.column()));
}

void PipeListView::keyPressEvent(QKeyEvent* event) {
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  if (enter && event->modifiers() == Qt::NoModifier && state() != EditingState) {
    GoDown();
    event->accept();
    return;
  }
  QTableView::keyPressEvent(event);
}

void PipeListView::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::RightButton) {
    const QModelIndex index = indexAt(event->position().toPoint());
    if (index.isValid() && !selectionModel()->isSelected(index)) {
      selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    }
  }
  QTableView::mousePressEvent(event);
}

void PipeListView::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
  QTableView::closeEditor(editor, hint);
  // Enter in the editor commits it with this hint; Tab and Esc come with their own.
  if (hint == QAbstractItemDelegate::SubmitModelCache) GoDown();
}
