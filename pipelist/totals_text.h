#pragma once

#include <QPlainTextEdit>

// The totals under the table: read-only text that looks like a label but is text to a screen
// reader (a text role with its text interface, named «Итоги»), and can be selected and copied.
// As tall as its lines.
class TotalsText : public QPlainTextEdit {
  Q_OBJECT

 public:
  explicit TotalsText(QWidget* parent = nullptr);

  void Show(const QString& text);
};
