#pragma once

#include <QList>
#include <QString>

class PipeListWindow;
class QWidget;

// Opens the file in a list window and shows it; a file already open in one (the same file
// however its name is written: compared by device and inode) raises that window instead.
// nullptr when the file could not be read (the user has been told).
PipeListWindow* OpenListWindow(const QString& path);

// A new, empty list in a window of its own.
PipeListWindow* OpenNewListWindow();

// The list windows open now.
QList<PipeListWindow*> OpenListWindows();

// Offers back, one by one, the lists whose unsaved changes a crash left in autosave copies.
void OfferRecoveredLists(QWidget* parent);
