#pragma once

#include <QDialog>
#include <QString>

class QPlainTextEdit;

// «Ход расчета» of one row of a list: the record of its calculation, the product to order and
// the check at the installed thickness, read-only but selectable, with buttons to copy it, to
// print it through the print dialog and to close. Modal; Esc closes it too.
class RowRecordDialog : public QDialog {
  Q_OBJECT

 public:
  RowRecordDialog(const QString& text, const QString& rowName, QWidget* parent = nullptr);

  QString Text() const;

 private:
  void Print();

  QString rowName_;
  QPlainTextEdit* text_ = nullptr;
};
