#pragma once

#include <functional>

#include <QKeySequence>

class QAction;
class QMenu;

// A menu's command: its text, the object name the tests and the window's state find it by, what it
// runs, and its keys where it has any (they work anywhere in the window).
QAction* AddMenuAction(QMenu& menu, const char* objectName, const char* text, std::function<void()> run,
                       const QKeySequence& keys = {});
