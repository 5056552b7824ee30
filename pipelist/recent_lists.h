#pragma once

#include <QStringList>

// The list files opened or saved last, newest first, kept in the window state.
QStringList RecentLists();
void RememberRecentList(const QString& path);

class QMenu;

// Fills the menu with the recent lists, «&1 name» with the path as tip; a line opens that list.
void FillRecentListsMenu(QMenu& menu);
