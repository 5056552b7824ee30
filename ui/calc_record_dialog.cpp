#include "ui/calc_record_dialog.h"

#include <QClipboard>
#include <QDate>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "engine/sp61_norms.h"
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

// The calculation, then the product ordered for its layer and the check of the layer as fitted,
// then in mode 1 what the norm tables' loader had to tell at start.
std::string WholeRecordText(const CalcEngine& engine, int mode) {
  std::string text = CalcRecordText(engine.Record(mode), mode);
  if (const Design* design = engine.LastDesign(mode)) {
    text += "\n" + ProductOrderText(design->order) + "\n" + InstalledCheckText(design->check, mode);
  }
  const Sp61Norms* tables = engine.NormTables();
  if (mode == kFirstMode && tables != nullptr && !tables->messages.empty()) {
    text += "\nТаблицы норм СП 61.13330.2012 при запуске программы:\n";
    for (const std::string& message : tables->messages) text += "  " + message + "\n";
  }
  return text;
}

}  // namespace

CalcRecordDialog::CalcRecordDialog(const CalcEngine& engine, int mode, QWidget* parent)
    : QDialog(parent), mode_(mode), organisation_(engine.Settings().organisation) {
  NameControl(this, "CalcRecordDialog");
  setWindowTitle(QStringLiteral("Ход расчета"));
  setModal(true);
  resize(kDialogWidth, kDialogHeight);

  RecordText = new QPlainTextEdit(this);
  NameControl(RecordText, "RecordText");
  RecordText->setReadOnly(true);
  RecordText->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  RecordText->setFont(WindowFont(kTextPixelSize, false));
  RecordText->setPlainText(QString::fromStdString(WholeRecordText(engine, mode)));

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
  QString sheetCaption = QStringLiteral("Лавиор, ход расчета, режим %1, %2")
                             .arg(mode_)
                             .arg(QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")));
  // Every printed sheet carries who made it, as the report's footer does.
  for (const std::string& detail : {organisation_.organisation, organisation_.engineer}) {
    if (!detail.empty()) sheetCaption += QStringLiteral(", ") + QString::fromStdString(detail);
  }
  const PrintJob job{QStringLiteral("Лавиор-ход-расчета-режим%1").arg(mode_),
                     QStringLiteral("Не удалось напечатать ход расчета:"),
                     [&text, &sheetCaption](QPrinter& printer, QString* reason) {
                       return PrintPlainText(printer, text, PrintFont(), sheetCaption, reason);
                     }};
  PrintWithDialog(this, job, ExecPrintDialog);
}
