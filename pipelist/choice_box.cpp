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
  const int found = findData(value.trimmed().toLower());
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
