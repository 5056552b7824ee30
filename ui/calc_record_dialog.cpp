#include "ui/calc_record_dialog.h"

#include <QDate>

#include "engine/sp61_norms.h"
#include "fields/calc_record_text.h"
#include "ui/window_style.h"

namespace {

constexpr int kTextPixelSize = 14;
constexpr int kButtonPixelSize = 13;
constexpr int kPrintPointSize = 10;

const QFont& RecordFont() {
  static const QFont font = WindowFont(kTextPixelSize, false);
  return font;
}

const QFont& ButtonFont() {
  static const QFont font = WindowFont(kButtonPixelSize, true);
  return font;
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
  std::string text = CalcRecordText(engine.LastOutcome(mode), mode);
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

// Every printed sheet carries the mode, the date and who made it, as the report's footer does.
RecordTextDialog::Printing PrintingOf(int mode, const OrganisationDetails& organisation) {
  QString sheetCaption = QStringLiteral("Лавиор, ход расчета, режим %1, %2")
                             .arg(mode)
                             .arg(QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")));
  for (const std::string& detail : {organisation.organisation, organisation.engineer}) {
    if (!detail.empty()) sheetCaption += QStringLiteral(", ") + QString::fromStdString(detail);
  }
  return {QStringLiteral("Лавиор-ход-расчета-режим%1").arg(mode),
          QStringLiteral("Не удалось напечатать ход расчета:"), sheetCaption, PrintFont()};
}

}  // namespace

CalcRecordDialog::CalcRecordDialog(const CalcEngine& engine, int mode, QWidget* parent)
    : RecordTextDialog(QString::fromStdString(WholeRecordText(engine, mode)),
                       PrintingOf(mode, engine.Settings().organisation), parent, &RecordFont(), &ButtonFont()) {
  NameControl(this, "CalcRecordDialog");
  setWindowTitle(QStringLiteral("Ход расчета"));
}
