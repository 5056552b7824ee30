#pragma once

#include <QString>

class QWidget;

// What to do with unsaved changes.
enum class UnsavedAnswer { Save, Discard, Cancel };

// Asks whether to save the changes before they would be lost: «Сохранить», «Не сохранять»,
// «Отмена» (Esc). Modal, over the parent.
UnsavedAnswer AskToSaveChanges(QWidget* parent, const QString& text);

// A yes-or-no question: «Да» (the default), «Нет» (Esc). Modal, over the parent.
bool AskYesNo(QWidget* parent, const QString& title, const QString& text);

// What to do when a file would be written over with less than it holds.
enum class ElsewhereAnswer { SaveAs, Overwrite, Cancel };

// Asks before a file is written over with less than it holds: «Сохранить как…» (the default),
// the overwrite button's text, «Отмена» (Esc). Modal, over the parent.
ElsewhereAnswer AskToSaveElsewhere(QWidget* parent, const QString& title, const QString& text,
                                   const QString& overwrite);
