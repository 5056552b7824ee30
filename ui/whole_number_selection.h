#pragma once

class QLabel;

// A double-click on a number in the label's text selects the whole number, its decimal comma
// and sign included ("93,7", not "93"); elsewhere a double-click selects a word as before.
void SelectWholeNumbersOnDoubleClick(QLabel* label);
