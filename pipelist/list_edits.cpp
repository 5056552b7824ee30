/*
 * Each command hands the model its whole change in redo() and reverses it in undo();
 * QUndoStack::push() calls redo() at once, so the constructors only prepare data.
 */
#include "pipelist/list_edits.h"

#include <algorithm>

CellsEdit::CellsEdit(PipeListModel& model, std::vector<CellChange> changes, const QString& what)
    : QUndoCommand(what), model_(model), changes_(std::move(changes)) {}

void CellsEdit::redo() {
  model_.SetCellTexts(changes_, true);
}

void CellsEdit::undo() {
  model_.SetCellTexts(changes_, false);
}

RowsInsertion::RowsInsertion(PipeListModel& model, std::vector<std::pair<int, InputRecord>> rows,
                             const QString& what)
    : QUndoCommand(what), model_(model), rows_(std::move(rows)) {
  for (const auto& [place, record] : rows_) places_.push_back(place);
}

void RowsInsertion::redo() {
  model_.PutRecords(rows_);
}

void RowsInsertion::undo() {
  // Refreshes rows_ with what the model gives back, so the next redo() puts in those records.
  rows_ = model_.TakeRecords(places_);
}

RowsRemoval::RowsRemoval(PipeListModel& model, std::vector<int> rows, const QString& what)
    : QUndoCommand(what), model_(model), places_(std::move(rows)) {
  // Sorted and without repeats, {5, 2, 5} becomes {2, 5}: each place is taken once.
  std::sort(places_.begin(), places_.end());
  places_.erase(std::unique(places_.begin(), places_.end()), places_.end());
}

void RowsRemoval::redo() {
  taken_ = model_.TakeRecords(places_);
}

void RowsRemoval::undo() {
  model_.PutRecords(taken_);
}
