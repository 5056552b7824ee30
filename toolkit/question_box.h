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
