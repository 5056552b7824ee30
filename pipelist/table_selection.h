#pragma once

#include <vector>

class PipeListModel;
class QSortFilterProxyModel;
class QTableView;

// The cells and rows the user has selected in the list's table, as the list's own rows and
// columns (the view shows them sorted and filtered), the clipboard and clearing on them, and the
// rows added where the user is.
class TableSelection {
 public:
  TableSelection(PipeListModel& model, QSortFilterProxyModel& proxy, QTableView& view)
      : model_(model), proxy_(proxy), view_(view) {}

  // The list row of the current cell, -1 when there is none.
  int CurrentRow() const;
  // Rows of the list under the selection (or the current row), ascending.
  std::vector<int> SelectedRows() const;

  // The selected block of shown cells as tab-separated lines on the clipboard.
  void Copy() const;
  // The clipboard's lines from the current cell on, into the rows as shown and past the last.
  void Paste();
  // Empties the selected input cells, as one undoable edit.
  void Clear();
  // Copies the top row of the selected block into the rows under it, as a spreadsheet's Ctrl+D;
  // a selection of one row takes the row above. Computed and hidden columns are passed over.
  void FillDown();

  // A new row after the last, made current and shown.
  void AddRowAtEnd();
  // A new row before the current one (before the first where none is), made current.
  void InsertRowAtCurrent();

 private:
  PipeListModel& model_;
  QSortFilterProxyModel& proxy_;
  QTableView& view_;
};
