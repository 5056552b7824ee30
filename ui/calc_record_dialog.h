#pragma once

#include "fields/calc_engine.h"
#include "report/record_text_dialog.h"

// "Ход расчета": the record of a mode's last calculation as Russian text, read-only but
// selectable, with buttons to copy it all, to print it through the print dialog (by default into
// "Лавиор-ход-расчета-режим<mode>-<yyyy-MM-dd_HH-mm-ss>.pdf", every sheet marked with the program,
// the mode, the date and the user's organisation and engineer when set) and to close. Modal; Esc closes it
// too. Before the mode's first calculation the text says so. The record goes on with the product ordered for
// the layer and the check of the layer as fitted, and in mode 1 with what the norm tables' loader told at
// start.
class CalcRecordDialog : public RecordTextDialog {
  Q_OBJECT

 public:
  CalcRecordDialog(const CalcEngine& engine, int mode, QWidget* parent = nullptr);
};
