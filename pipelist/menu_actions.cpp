/*
 * Adds a command to a menu, with a shortcut only when keys are given, and runs the callable on
 * each trigger for as long as the menu exists.
 */
#include "pipelist/menu_actions.h"

#include <QAction>
#include <QMenu>

QAction* AddMenuAction(QMenu& menu, const char* objectName, const char* text, std::function<void()> run,
                       const QKeySequence& keys) {
  QAction* action = menu.addAction(QString::fromUtf8(text));
  action->setObjectName(QString::fromUtf8(objectName));
  if (!keys.isEmpty()) {
    action->setShortcut(keys);
    action->setShortcutContext(Qt::WindowShortcut);
  }
  QObject::connect(action, &QAction::triggered, &menu, [run = std::move(run)] { run(); });
  return action;
}
