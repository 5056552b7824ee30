#include "ui/calc_record_dialog.h"

#include <QClipboard>
#include <QDate>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "fields/calc_record_text.h"
#include "report/text_printer.h"
#include "ui/window_style.h"

namespace {

constexpr int kTextPixelSize = 14;
constexpr int kButtonPixelSize = 13;
constexpr int kPrintPointSize = 10;
constexpr int kDialogWidth = 640;
constexpr int kDialogHeight = 560;

QPushButton* MakeButton(QWidget* parent, const char* name, const char* caption) {
  auto* button = new QPushButton(QString::fromUtf8(caption), parent);
  NameControl(button, name);
  button->setFont(WindowFont(kButtonPixelSize, true));
  button->setAutoDefault(false);
  return button;
}

// The window's type at a printed size.
QFont PrintFont() {
  QFont font = WindowFont(kTextPixelSize, false);
  font.setPointSize(kPrintPointSize);
  return font;
}

}  // namespace

CalcRecordDialog::CalcRecordDialog(const CalcEngine& engine, int mode, QWidget* parent)
    : QDialog(parent), mode_(mode) {
  NameControl(this, "CalcRecordDialog");
  setWindowTitle(QStringLiteral("Ход расчета"));
  setModal(true);
  resize(kDialogWidth, kDialogHeight);

  RecordText = new QPlainTextEdit(this);
  NameControl(RecordText, "RecordText");
  RecordText->setReadOnly(true);
  RecordText->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  RecordText->setFont(WindowFont(kTextPixelSize, false));
  RecordText->setPlainText(QString::fromStdString(CalcRecordText(engine.Record(mode), mode)));

  QPushButton* copy = MakeButton(this, "RecordCopy", "Копировать");
  QPushButton* print = MakeButton(this, "RecordPrint", "Печать");
  QPushButton* close = MakeButton(this, "RecordClose", "Закрыть");
  connect(copy, &QPushButton::clicked, this, &CalcRecordDialog::RecordCopyClick);
  connect(print, &QPushButton::clicked, this, &CalcRecordDialog::RecordPrintClick);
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

QString CalcRecordDialog::Text() const {
  return RecordText->toPlainText();
}

void CalcRecordDialog::RecordCopyClick() {
  QGuiApplication::clipboard()->setText(Text());
}

void CalcRecordDialog::RecordPrintClick() {
  const QString text = Text();
  const QString sheetCaption = QStringLiteral("Лавиор, ход расчета, режим %1, %2")
                                   .arg(mode_)
                                   .arg(QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")));
  const PrintJob job{QStringLiteral("Лавиор-ход-расчета-режим%1").arg(mode_),
                     QStringLiteral("Не удалось напечатать ход расчета:"),
                     [&text, &sheetCaption](QPrinter& printer, QString* reason) {
                       return PrintPlainText(printer, text, PrintFont(), sheetCaption, reason);
                     }};
  PrintWithDialog(this, job, ExecPrintDialog);
}
