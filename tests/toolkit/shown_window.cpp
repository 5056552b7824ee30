/*
 * Shows and activates a window, then waits; false means activation timed out.
 */
#include "shown_window.h"

#include <QtTest/QTest>

bool ShowActive(QWidget* window) {
  window->show();
  window->activateWindow();
  return QTest::qWaitForWindowActive(window);
}
