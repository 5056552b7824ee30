#pragma once

#include <QTableView>

// The list's table: Tab and Shift+Tab go to the next cell that can be edited, passing over the
// cells a row's mode does not read and the computed columns; Enter, as in a spreadsheet, ends
// an edit or leaves a cell and goes one row down. A right-click selects the cell it is on
// unless that is selected already, so a row command acts on what was clicked.
class PipeListView : public QTableView {
  Q_OBJECT

 public:
  explicit PipeListView(QWidget* parent = nullptr);

  // The width the column's header and shown cells want.
  int ContentsWidth(int column) const { return sizeHintForColumn(column); }

 protected:
  QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;

 private:
  void GoDown();
};
