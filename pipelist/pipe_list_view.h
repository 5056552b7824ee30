#pragma once

#include <QTableView>

// The list's table: Tab and Shift+Tab go to the next cell that can be edited, passing over the
// cells a row's mode does not read and the computed columns.
class PipeListView : public QTableView {
  Q_OBJECT

 public:
  explicit PipeListView(QWidget* parent = nullptr);

 protected:
  QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
};
