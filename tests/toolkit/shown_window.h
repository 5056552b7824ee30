#pragma once

#include <QWidget>

// A top-level window shown and made active, so that focus and window shortcuts work as on a
// desktop.
bool ShowActive(QWidget* window);
