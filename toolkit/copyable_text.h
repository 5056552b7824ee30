#pragma once

class QLabel;

// Lets the reader select and copy a label's text without changing how it looks: selection with
// the mouse and with the keyboard, a context menu with «Копировать» and «Выделить все», and
// Ctrl+C. Copying with nothing selected copies the whole text. The label also takes the
// keyboard focus with Tab, so that a keyboard user can reach it.
void MakeTextCopyable(QLabel* label);
