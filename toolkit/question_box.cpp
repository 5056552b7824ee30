/*
 * Asks the user a question in a modal box and turns the clicked button into an answer. Each
 * function builds its box on the stack, adds buttons with its own captions, runs exec() and then
 * compares clickedButton() with the pointers addButton() returned. The box owns its buttons, so
 * those pointers hold only until the function returns. A result that matches none of the compared
 * buttons falls through to the answer that changes nothing.
 */
#include "toolkit/question_box.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

UnsavedAnswer AskToSaveChanges(QWidget* parent, const QString& text) {
  QMessageBox box(QMessageBox::Warning, QApplication::applicationDisplayName(), text, QMessageBox::NoButton, parent);
  box.setObjectName(QStringLiteral("UnsavedChangesBox"));
  // Plain text keeps a file name or message holding characters such as < or & from being read as
  // markup.
  box.setTextFormat(Qt::PlainText);
  QPushButton* save = box.addButton(QStringLiteral("Сохранить"), QMessageBox::AcceptRole);
  QPushButton* discard = box.addButton(QStringLiteral("Не сохранять"), QMessageBox::DestructiveRole);
  QPushButton* cancel = box.addButton(QStringLiteral("Отмена"), QMessageBox::RejectRole);
  save->setObjectName(QStringLiteral("SaveChanges"));
  discard->setObjectName(QStringLiteral("DiscardChanges"));
  cancel->setObjectName(QStringLiteral("CancelClose"));
  box.setDefaultButton(save);
  // Esc, and closing the box by its title bar, count as a click on this button.
  box.setEscapeButton(cancel);
  box.exec();
  if (box.clickedButton() == save) return UnsavedAnswer::Save;
  if (box.clickedButton() == discard) return UnsavedAnswer::Discard;
  return UnsavedAnswer::Cancel;
}

bool AskYesNo(QWidget* parent, const QString& title, const QString& text) {
  QMessageBox box(QMessageBox::Question, title, text, QMessageBox::NoButton, parent);
  box.setObjectName(QStringLiteral("QuestionBox"));
  box.setTextFormat(Qt::PlainText);
  QPushButton* yes = box.addButton(QStringLiteral("Да"), QMessageBox::YesRole);
  QPushButton* no = box.addButton(QStringLiteral("Нет"), QMessageBox::NoRole);
  yes->setObjectName(QStringLiteral("AnswerYes"));
  no->setObjectName(QStringLiteral("AnswerNo"));
  box.setDefaultButton(yes);
  box.setEscapeButton(no);
  box.exec();
  // Esc clicks «Нет», so leaving the box without choosing gives false.
  return box.clickedButton() == yes;
}

ElsewhereAnswer AskToSaveElsewhere(QWidget* parent, const QString& title, const QString& text,
                                   const QString& overwrite) {
  QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::NoButton, parent);
  box.setObjectName(QStringLiteral("SaveElsewhereBox"));
  box.setTextFormat(Qt::PlainText);
  QPushButton* saveAs = box.addButton(QStringLiteral("Сохранить как…"), QMessageBox::AcceptRole);
  // This caption comes from the caller, so the answer is recognised below by the button's pointer,
  // not by its text.
  QPushButton* replace = box.addButton(overwrite, QMessageBox::DestructiveRole);
  QPushButton* cancel = box.addButton(QStringLiteral("Отмена"), QMessageBox::RejectRole);
  saveAs->setObjectName(QStringLiteral("SaveElsewhere"));
  replace->setObjectName(QStringLiteral("OverwriteAnyway"));
  cancel->setObjectName(QStringLiteral("CancelSave"));
  box.setDefaultButton(saveAs);
  box.setEscapeButton(cancel);
  box.exec();
  if (box.clickedButton() == saveAs) return ElsewhereAnswer::SaveAs;
  if (box.clickedButton() == replace) return ElsewhereAnswer::Overwrite;
  return ElsewhereAnswer::Cancel;
}
