/*
 * Shows a text in a read-only modal box and lets the user copy or print it. The text lives only in
 * the editor widget: both button handlers read it back through Text(), so what is copied or
 * printed is what is displayed. Printing wraps the text, font and captions into a PrintJob and
 * hands it to PrintWithDialog.
 */
#include "report/record_text_dialog.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "report/print_with_dialog.h"
#include "report/text_printer.h"

namespace {

constexpr int kDialogWidth = 640;
constexpr int kDialogHeight = 560;

QPushButton* MakeButton(QWidget* parent, const char* name, const char* caption, const QFont* font) {
  auto* button = new QPushButton(QString::fromUtf8(caption), parent);
  button->setObjectName(QString::fromLatin1(name));
  if (font != nullptr) button->setFont(*font);
  // Push buttons in a dialog are auto-default by default, so Enter could otherwise trigger one of
  // them.
  button->setAutoDefault(false);
  return button;
}

}  // namespace

RecordTextDialog::RecordTextDialog(const QString& text, Printing printing, QWidget* parent, const QFont* textFont,
                                   const QFont* buttonFont)
    : QDialog(parent), printing_(std::move(printing)) {
  setModal(true);
  resize(kDialogWidth, kDialogHeight);

  RecordText = new QPlainTextEdit(this);
  RecordText->setObjectName(QStringLiteral("RecordText"));
  RecordText->setAccessibleName(QStringLiteral("Ход расчета"));
  RecordText->setReadOnly(true);
  // Has to follow setReadOnly, which sets these flags itself; keyboard selection is asked for
  // explicitly here.
  RecordText->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  if (textFont != nullptr) RecordText->setFont(*textFont);
  RecordText->setPlainText(text);

  QPushButton* copy = MakeButton(this, "RecordCopy", "Копировать", buttonFont);
  QPushButton* print = MakeButton(this, "RecordPrint", "Печать", buttonFont);
  QPushButton* close = MakeButton(this, "RecordClose", "Закрыть", buttonFont);
  connect(copy, &QPushButton::clicked, this, &RecordTextDialog::RecordCopyClick);
  connect(print, &QPushButton::clicked, this, &RecordTextDialog::RecordPrintClick);
  connect(close, &QPushButton::clicked, this, &QDialog::reject);

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(copy);
  buttons->addWidget(print);
  buttons->addStretch();
  buttons->addWidget(close);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(RecordText);
  layout->addLayout(buttons);

  RecordText->setFocus();
}

QString RecordTextDialog::Text() const {
  return RecordText->toPlainText();
}

void RecordTextDialog::RecordCopyClick() {
  QGuiApplication::clipboard()->setText(Text());
}

void RecordTextDialog::RecordPrintClick() {
  const QString text = Text();
  // The lambda borrows text and this by reference, which holds because PrintWithDialog runs the
  // job before it returns. The empty last field leaves the folder to the window's last PDF folder
  // or the default one.
  const PrintJob job{printing_.fileNameStem, printing_.failureLine, [&](QPrinter& printer, QString* reason) {
                       return PrintPlainText(printer, text, printing_.font, printing_.sheetCaption, reason);
                     }, {}};
  // The result can be dropped: a failed print has already been reported in a message box, and a
  // cancelled one needs no message.
  PrintWithDialog(this, job, ExecPrintDialog);
}
