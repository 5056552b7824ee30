#pragma once

#include <QString>

class ClickableLabel;

// What a clickable label is to a screen reader. The window says it once, when it makes the
// control; the state of a toggle follows what the window sets. A label not presented as
// anything stays the text or picture it shows.
//
// Names are what a person sees: the label's own text with its line breaks as spaces, or, for a
// picture, the name given here.

// A push button whose press action clicks the label (the mode pictures, the menu items).
// name: what a person reads for it when the label shows a picture; "" uses the label's text.
void PresentAsButton(ClickableLabel* label, const QString& name = {});

// A check box (checkable, its press and toggle actions click the label; the option toggles).
void PresentAsToggle(ClickableLabel* label, bool checked);

// Sets the toggle's checked state and tells the assistive tools when it changed.
void SetToggleChecked(ClickableLabel* label, bool checked);
bool IsToggleChecked(const ClickableLabel* label);

// Makes the assistive interfaces of clickable labels come from here; done by every clickable
// label when it is made, so it is in place before any tool asks.
void InstallAccessibleControls();
