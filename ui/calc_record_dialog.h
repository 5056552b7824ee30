#pragma once

#include <QDialog>

#include "fields/calc_engine.h"
#include "report/print_with_dialog.h"

class QPlainTextEdit;

// "Ход расчета": the record of a mode's last calculation as Russian text, read-only but
// selectable, with buttons to copy it all, to print it through the print dialog (by default into
// "Лавиор-ход-расчета-режим<mode>-<yyyy-MM-dd_HH-mm-ss>.pdf", every sheet marked with the program,
// the mode, the date and the user's organisation and engineer when set) and to close. Modal; Esc closes it
// too. Before the mode's first calculation the text says so. The record goes on with the product ordered for
// the layer and the check of the layer as fitted, and in mode 1 with what the norm tables' loader told at
// start.
class CalcRecordDialog : public QDialog {
  Q_OBJECT

 public:
  CalcRecordDialog(const CalcEngine& engine, int mode, QWidget* parent = nullptr);

  QString Text() const;

 private:
  void RecordCopyClick();
  void RecordPrintClick();

  int mode_;
  OrganisationDetails organisation_;
  QPlainTextEdit* RecordText = nullptr;
};
