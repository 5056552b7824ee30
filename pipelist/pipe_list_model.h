#pragma once

#include <string>
#include <vector>

#include <QAbstractTableModel>
#include <QUndoStack>

#include "batch/batch_header.h"
#include "batch/batch_row.h"
#include "batch/input_record.h"
#include "pipelist/row_state.h"

// One cell's text before and after an edit, by the row's place in the list.
struct CellChange {
  int row;
  int column;
  std::string before;
  std::string after;
};

// A pipe list as a table: one row per section, the header's columns (the inputs lavior-calc
// reads and any other column, carried through) and then the result columns, which are read-only
// and computed as lavior-calc computes them whenever a row changes. A refused row shows why in
// its error column and marks the cell at fault; the cells its mode does not read are disabled,
// so keys and the mouse pass them by. Every change goes through the undo stack.
class PipeListModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  // The value a cell sorts by: a number where the cell holds one, else its text.
  static constexpr int kSortRole = Qt::UserRole;

  explicit PipeListModel(QObject* parent = nullptr);

  // The norm tables rows under SP 61 are sized to (none: such rows are refused), and the user's
  // design basis, which a new list and a list whose file names no design column take
  // (list_basis.h). Rows computed after this use them.
  void SetDesign(const Sp61Norms* tables, const RowDesignSettings& userBasis);
  const Sp61Norms* Tables() const { return tables_; }
  // What the rows' empty design cells stand for, and whether it is the user's (else lavior-calc's).
  const RowDesignSettings& Basis() const { return basis_; }
  bool BasisIsUsers() const { return basisIsUsers_; }

  // A new list: the name column and every input lavior-calc reads, under their Russian names,
  // and no rows.
  void NewList();
  // Takes a header and rows as a file gave them; false with lavior-calc's reason when the header
  // cannot be understood (then the model is left as it was). Clears the undo stack.
  bool Load(InputRecord header, std::vector<InputRecord> rows, Fault& error);

  const BatchHeader& Header() const { return header_; }
  const InputRecord& HeaderRecord() const { return headerRecord_; }
  const std::vector<InputRecord>& Records() const { return records_; }
  const std::vector<RowState>& States() const { return states_; }
  int InputColumnCount() const { return static_cast<int>(header_.columns.size()); }
  bool IsResultColumn(int column) const { return column >= InputColumnCount(); }
  // The text of any cell, input or result, as the window shows it (a refused row's reason in
  // Russian; a saved file has lavior-calc's English).
  std::string CellText(int row, int column) const;

  QUndoStack& UndoStack() { return undo_; }

  // Undoable edits. Pasting writes the tab-separated lines into the given rows, one line a row,
  // from the column on, adding at the end the rows it needs beyond them; result columns are
  // passed over.
  void EditCells(std::vector<CellChange> changes, const QString& what);
  void AddRows(int count);
  void InsertRowsAt(int row, int count);
  void DuplicateRows(std::vector<int> rows);
  void DeleteRows(std::vector<int> rows);
  void Paste(const std::vector<int>& rows, int column, const QString& text);

  // Computes every row afresh.
  void RecalculateAll();

  // Used by the undo commands: the changes themselves, with the views told.
  void SetCellTexts(const std::vector<CellChange>& changes, bool after);
  void PutRecords(const std::vector<std::pair<int, InputRecord>>& records);  // ascending places
  std::vector<std::pair<int, InputRecord>> TakeRecords(const std::vector<int>& rows);  // ascending

  // QAbstractTableModel
  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

 signals:
  // Any row's results changed: the totals are to be renewed.
  void resultsChanged();

 private:
  bool Load(InputRecord header, std::vector<InputRecord> rows, Fault& error, bool newList);
  InputRecord BlankRecord() const;
  void Recompute(int row);
  bool CellUsed(int row, int column) const;
  // What an empty input cell the row reads stands for, shown in grey; "" for a cell with text.
  std::string DefaultText(int row, int column) const;
  QString DefaultTip(const BatchColumn& column, const std::string& text) const;
  // A design cell of the row's own in a list on the user's basis: it overrides the basis.
  bool IsOverride(int row, int column) const;

  InputRecord headerRecord_;
  BatchHeader header_;
  std::vector<InputRecord> records_;
  std::vector<RowState> states_;
  QUndoStack undo_;
  const Sp61Norms* tables_ = nullptr;
  RowDesignSettings userBasis_;
  RowDesignSettings basis_;
  bool basisIsUsers_ = false;
};
