#include "ui/whole_number_selection.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QRegularExpression>

namespace {

// A number as the window writes it: an optional minus, digits, a decimal comma and digits.
const QRegularExpression& NumberPattern() {
  static const QRegularExpression number(QStringLiteral("-?\\d+(?:,\\d+)?"));
  return number;
}

class WholeNumberSelection : public QObject {
 public:
  using QObject::QObject;

 protected:
  // The label selects the word under the pointer first, and the text's word breaks end a word
  // at the comma; a selection inside a number then grows to the whole number.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::MouseButtonDblClick || passing_) return false;
    auto* label = static_cast<QLabel*>(watched);
    passing_ = true;
    QCoreApplication::sendEvent(label, event);
    passing_ = false;
    const int start = label->selectionStart();
    const int length = label->selectedText().size();
    if (start < 0 || length == 0) return true;
    for (const QRegularExpressionMatch& number : NumberPattern().globalMatch(label->text())) {
      if (number.capturedStart() <= start && start + length <= number.capturedEnd()) {
        label->setSelection(static_cast<int>(number.capturedStart()),
                            static_cast<int>(number.capturedLength()));
        break;
      }
    }
    return true;
  }

 private:
  bool passing_ = false;
};

}  // namespace

void SelectWholeNumbersOnDoubleClick(QLabel* label) {
  label->installEventFilter(new WholeNumberSelection(label));
}
