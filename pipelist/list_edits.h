#pragma once

#include <utility>
#include <vector>

#include <QUndoCommand>

#include "pipelist/pipe_list_model.h"

// The undoable changes of a pipe list. Rows are named by their place in the list, which the
// commands before them on the stack have left as it was when they ran.

// Cells take new texts; undone, their old ones.
class CellsEdit : public QUndoCommand {
 public:
  CellsEdit(PipeListModel& model, std::vector<CellChange> changes, const QString& what);
  void redo() override;
  void undo() override;

 private:
  PipeListModel& model_;
  std::vector<CellChange> changes_;
};

// Rows put in at their places (ascending); undone, taken out again.
class RowsInsertion : public QUndoCommand {
 public:
  RowsInsertion(PipeListModel& model, std::vector<std::pair<int, InputRecord>> rows, const QString& what);
  void redo() override;
  void undo() override;

 private:
  PipeListModel& model_;
  std::vector<std::pair<int, InputRecord>> rows_;
  std::vector<int> places_;
};

// Rows taken out; undone, put back where they stood.
class RowsRemoval : public QUndoCommand {
 public:
  RowsRemoval(PipeListModel& model, std::vector<int> rows, const QString& what);
  void redo() override;
  void undo() override;

 private:
  PipeListModel& model_;
  std::vector<int> places_;
  std::vector<std::pair<int, InputRecord>> taken_;
};
