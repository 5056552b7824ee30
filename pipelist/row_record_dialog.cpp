#include "pipelist/row_record_dialog.h"

#include <QClipboard>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "report/print_with_dialog.h"
#include "report/text_printer.h"

namespace {

constexpr int kPrintPointSize = 10;

QPushButton* MakeButton(QWidget* parent, const char* name, const char* caption) {
  auto* button = new QPushButton(QString::fromUtf8(caption), parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setAutoDefault(false);
  return button;
}

}  // namespace

RowRecordDialog::RowRecordDialog(const QString& text, const QString& rowName, QWidget* parent)
    : QDialog(parent), rowName_(rowName) {
  setObjectName(QStringLiteral("RowRecordDialog"));
  setWindowTitle(QStringLiteral("Ход расчета — ") + rowName);
  setModal(true);
  resize(640, 560);

  text_ = new QPlainTextEdit(this);
  text_->setObjectName(QStringLiteral("RecordText"));
  text_->setAccessibleName(QStringLiteral("Ход расчета"));
  text_->setReadOnly(true);
  text_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  text_->setPlainText(text);

  QPushButton* copy = MakeButton(this, "RecordCopy", "Копировать");
  QPushButton* print = MakeButton(this, "RecordPrint", "Печать");
  QPushButton* close = MakeButton(this, "RecordClose", "Закрыть");
  connect(copy, &QPushButton::clicked, this, [this] { QGuiApplication::clipboard()->setText(Text()); });
  connect(print, &QPushButton::clicked, this, &RowRecordDialog::Print);
  connect(close, &QPushButton::clicked, this, &QDialog::reject);

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(copy);
  buttons->addWidget(print);
  buttons->addStretch();
  buttons->addWidget(close);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(text_);
  layout->addLayout(buttons);
  text_->setFocus();
}

QString RowRecordDialog::Text() const {
  return text_->toPlainText();
}

void RowRecordDialog::Print() {
  PrintJob job;
  job.fileNameStem = QStringLiteral("Лавиор-ход-расчета-") + rowName_;
  job.failureLine = QStringLiteral("Ход расчета не напечатан.");
  job.print = [this](QPrinter& printer, QString* reason) {
    QFont font = text_->font();
    font.setPointSize(kPrintPointSize);
    return PrintPlainText(printer, Text(), font, QStringLiteral("Ход расчета — ") + rowName_, reason);
  };
  PrintWithDialog(this, job, ExecPrintDialog);
}
