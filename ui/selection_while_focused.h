#pragma once

class QLabel;

// A copyable label (see MakeTextCopyable) that keeps its plain look until it takes the focus.
// A label with selectable text lays its text out as a document, which sits a pixel or two off
// where the plain label draws it; so the text turns selectable when the label takes the focus
// (by a click or by Tab) and plain again when it loses it. Copying the whole text with Ctrl+C or
// the context menu needs no selection and works either way.
void SelectableWhileFocused(QLabel* label);
