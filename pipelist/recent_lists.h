#pragma once

#include <QStringList>

// The list files opened or saved last, newest first, kept in the window state.
QStringList RecentLists();
void RememberRecentList(const QString& path);
