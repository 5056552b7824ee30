#include "pipelist/choice_box.h"

#include <QKeyEvent>

ChoiceBox::ChoiceBox(std::span<const CellChoice> choices, const QString& defaultWords, QWidget* parent)
    : QComboBox(parent) {
  setObjectName(QStringLiteral("CellChoice"));
  addItem(defaultWords.isEmpty() ? QStringLiteral("(пусто)") : QStringLiteral("(по умолчанию: %1)").arg(defaultWords),
          QString());
  for (const CellChoice& choice : choices) {
    addItem(QString::fromUtf8(choice.words), QString::fromUtf8(choice.value));
  }
}

QString ChoiceBox::Value() const {
  return currentData().toString();
}

void ChoiceBox::SetValue(const QString& value) {
  const QString typed = value.trimmed();
  int found = findData(typed.toLower());
  // A value that is none of the choices (a refused «2», an alias the file wrote) stays a line of
  // its own, so that opening the cell and leaving it changes nothing.
  if (found < 0 && !typed.isEmpty()) {
    addItem(typed, typed);
    found = count() - 1;
  }
  setCurrentIndex(found >= 0 ? found : 0);
}

void ChoiceBox::keyPressEvent(QKeyEvent* event) {
  const int found = event->text().isEmpty() ? -1 : findData(event->text());
  if (found > 0) {
    setCurrentIndex(found);
    event->accept();
    return;
  }
  QComboBox::keyPressEvent(event);
}
