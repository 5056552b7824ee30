/*
 * Sets up a search line that starts hidden and reports Esc by a signal.
 */
#include "pipelist/find_line.h"

#include <QKeyEvent>

FindLine::FindLine(QWidget* parent) : QLineEdit(parent) {
  setObjectName(QStringLiteral("ListFilter"));
  setPlaceholderText(QStringLiteral("Найти: строки, в названии или примечании которых есть этот текст"));
  setAccessibleName(QStringLiteral("Найти в названиях и примечаниях"));
  setClearButtonEnabled(true);
  hide();
}

void FindLine::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    // Accepted and not passed on, so the same Esc does not also reach the parent widgets.
    event->accept();
    emit dismissed();
    return;
  }
  QLineEdit::keyPressEvent(event);
}
