#pragma once

#include <QLineEdit>

// An edit box that also reports clicks (the read-only fields open a pick list on a click) and
// key releases (the coolant temperature renews a hint on every key).
class EditBox : public QLineEdit {
  Q_OBJECT

 public:
  using QLineEdit::QLineEdit;

 signals:
  void clicked();
  void keyReleased();

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
};
