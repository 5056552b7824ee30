#pragma once

#include <functional>
#include <vector>

#include <QMessageBox>
#include <QRect>
#include <QString>

#include "modal_answerer.h"

// What a message box showed when it was answered.
struct AnsweredBox {
  QString title;
  QString text;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  int buttonCount = 0;
  QRect frame;
  QString resultLineAtOpen;  // the window's result line while the box was open
};

// Answers every modal message box that opens while it lives: records what the box showed and
// presses its OK button. Tests compare the record with the boxes they expect.
class MessageBoxAnswerer {
 public:
  explicit MessageBoxAnswerer(std::function<QString()> resultLine = {});

  const std::vector<AnsweredBox>& Boxes() const { return boxes_; }
  std::vector<QString> Texts() const;
  void Clear() { boxes_.clear(); }

 private:
  void Answer(QWidget* modal);

  std::function<QString()> resultLine_;
  std::vector<AnsweredBox> boxes_;
  ModalAnswerer answerer_;
};
