#pragma once

#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <QWidget>

#include "modal_answerer.h"

// Answers for the real print dialog, for a ModalAnswerer of QPrintDialog: print into a file (the
// dialog checks the file name itself), or cancel.
inline ModalAnswerer::Answer PrintInto(const QString& path) {
  return [path](QWidget* dialog) {
    if (auto* fileName = dialog->findChild<QLineEdit*>(QStringLiteral("filename"))) fileName->setText(path);
    dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
  };
}

inline void CancelPrint(QWidget* dialog) {
  dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel)->click();
}
