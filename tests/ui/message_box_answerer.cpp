/*
 * Polls every 5 ms for a visible modal QMessageBox, records what it shows together with the result
 * line of that moment, and then closes it, so that code blocked in the box's own event loop can go
 * on. Texts() gives the recorded texts in the order the boxes were answered.
 */
#include "message_box_answerer.h"

#include <QAbstractButton>
#include <QApplication>

MessageBoxAnswerer::MessageBoxAnswerer(std::function<QString()> resultLine)
    : resultLine_(std::move(resultLine)) {
  connect(&timer_, &QTimer::timeout, this, &MessageBoxAnswerer::AnswerOpenBox);
  timer_.start(5);
}

std::vector<QString> MessageBoxAnswerer::Texts() const {
  std::vector<QString> texts;
  for (const AnsweredBox& box : boxes_) texts.push_back(box.text);
  return texts;
}

void MessageBoxAnswerer::AnswerOpenBox() {
  auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
  if (box == nullptr || !box->isVisible()) return;
  // Recorded before the box is answered, because the code waiting on it runs on once it closes.
  boxes_.push_back({box->windowTitle(), box->text(), box->icon(), static_cast<int>(box->buttons().size()),
                    box->frameGeometry(), resultLine_ ? resultLine_() : QString()});
  if (QAbstractButton* ok = box->button(QMessageBox::Ok)) {
    ok->click();
  } else {
    box->reject();
  }
}
