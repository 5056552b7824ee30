#pragma once

#include <span>

#include <QComboBox>

#include "pipelist/cell_choices.h"

// The editor of a cell with named choices: the choices by their words, and first an empty line
// for the default. A key that is a choice's value ("1", "0") picks that choice, so a cell is
// typed as fast as before; letters find a choice by its words.
class ChoiceBox : public QComboBox {
  Q_OBJECT

 public:
  ChoiceBox(std::span<const CellChoice> choices, const QString& defaultWords, QWidget* parent);

  // The value of the chosen line as the file holds it ("" for the default).
  QString Value() const;
  void SetValue(const QString& value);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
};
