#pragma once

#include <QString>

#include "report/record_text_dialog.h"

// «Ход расчета» of one row of a list: the record of its calculation, the product to order and
// the check at the installed thickness. Titled with the row's name as typed.
class RowRecordDialog : public RecordTextDialog {
  Q_OBJECT

 public:
  RowRecordDialog(const QString& text, const QString& rowName, QWidget* parent = nullptr);
};
