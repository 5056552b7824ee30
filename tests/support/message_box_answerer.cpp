/*
 * Records each modal message box and closes it, called by a ModalAnswerer from within the box's
 * own event loop.
 */
#include "message_box_answerer.h"

#include <QAbstractButton>

MessageBoxAnswerer::MessageBoxAnswerer(std::function<QString()> resultLine)
    : resultLine_(std::move(resultLine)),
      answerer_(QMessageBox::staticMetaObject, [this](QWidget* modal) { Answer(modal); }) {}

std::vector<QString> MessageBoxAnswerer::Texts() const {
  std::vector<QString> texts;
  for (const AnsweredBox& box : boxes_) texts.push_back(box.text);
  return texts;
}

void MessageBoxAnswerer::Answer(QWidget* modal) {
  auto* box = qobject_cast<QMessageBox*>(modal);
  if (box == nullptr) return;
  // Recorded before the click, so that resultLine_ is read while the box is still open.
  boxes_.push_back({box->windowTitle(), box->text(), box->icon(), static_cast<int>(box->buttons().size()),
                    box->frameGeometry(), resultLine_ ? resultLine_() : QString()});
  if (QAbstractButton* ok = box->button(QMessageBox::Ok)) {
    ok->click();
  } else {
    // A box without an OK button must be closed too, or its loop would not end.
    box->reject();
  }
}
