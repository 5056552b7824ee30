#pragma once

class QLabel;
class QWidget;

// A copyable label (see MakeTextCopyable) that keeps its plain look until it takes the focus.
// Qt lays out the text of a label that can take the focus or select as a document, which sits
// a pixel or two off where the plain label draws it; so at rest the label takes no focus and
// selects nothing, and it turns focusable and selectable when it is clicked or reached with Tab
// (FocusSelectable), and plain again when it loses the focus. Copying the whole text from the
// context menu needs neither and works either way.
void SelectableWhileFocused(QLabel* label);

// Whether the control is such a label.
bool IsSelectableWhileFocused(const QWidget* control);

// Gives such a label the focus, ready to select and copy (Tab reaching it).
void FocusSelectable(QLabel* label, bool forward);
