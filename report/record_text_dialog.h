#pragma once

#include <QDialog>
#include <QFont>
#include <QString>

class QPlainTextEdit;

// A calculation record shown as text: read-only but selectable, with buttons to copy it all
// («Копировать»), to print it through the print dialog («Печать», every sheet captioned) and to
// close («Закрыть»). Modal; Esc closes it too. The main window's record and a list row's record
// both are one.
class RecordTextDialog : public QDialog {
  Q_OBJECT

 public:
  struct Printing {
    QString fileNameStem;  // the PDF offered: "<stem>-<yyyy-MM-dd_HH-mm-ss>.pdf"
    QString failureLine;   // the message box's first line when printing fails
    QString sheetCaption;  // at the head of every printed sheet
    QFont font;            // the printed text's
  };

  // textFont and buttonFont: the window's own type, or the desktop's when left as they come.
  RecordTextDialog(const QString& text, Printing printing, QWidget* parent = nullptr,
                   const QFont* textFont = nullptr, const QFont* buttonFont = nullptr);

  QString Text() const;

 private:
  void RecordCopyClick();
  void RecordPrintClick();

  Printing printing_;
  QPlainTextEdit* RecordText = nullptr;
};
