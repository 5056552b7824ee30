#pragma once

#include <QLineEdit>

// The search line over the table (Ctrl+F): the text looked for in the rows' names and notes.
// Esc in it says the user is done: `dismissed`.
class FindLine : public QLineEdit {
  Q_OBJECT

 public:
  explicit FindLine(QWidget* parent = nullptr);

 signals:
  void dismissed();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
};
