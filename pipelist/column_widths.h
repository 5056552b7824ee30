#pragma once

class PipeListModel;
class PipeListView;
class QModelIndex;
class QTableView;

// The widths the user gave the list's columns, kept by caption in the window state so that
// every list shows a column as wide as it was last; a column never widened fits its contents.
void RestoreColumnWidths(QTableView& view);
void SaveColumnWidths(const QTableView& view);

// The list's own text columns (names, notes) between the two cells widen as their text grows, up
// to 480 px; they never narrow while the user types.
void WidenTextColumnsToContents(PipeListView& view, const PipeListModel& model, const QModelIndex& topLeft,
                                const QModelIndex& bottomRight);
