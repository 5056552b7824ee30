#pragma once

#include <QString>

class QComboBox;

// Names a combo box for what it chooses, as a screen reader should read it: «Нормы», not the
// chosen norm. Qt on Linux tells a combo box's current text as its name and leaves the caption to
// the «labelled by» relation, which a combo box in a table cell does not have and not every
// screen reader follows. The value stays the current text; the box is expandable (expanded while
// its list is dropped down), holds that list, and its press action opens or closes it.
void NameComboBoxForScreenReaders(QComboBox* box, const QString& name);
