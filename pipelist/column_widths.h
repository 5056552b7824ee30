#pragma once

class QTableView;

// The widths the user gave the list's columns, kept by caption in the window state so that
// every list shows a column as wide as it was last; a column never widened fits its contents.
void RestoreColumnWidths(QTableView& view);
void SaveColumnWidths(const QTableView& view);
