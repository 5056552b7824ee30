#pragma once

#include <QString>

class ClickableLabel;
class QLabel;
class QWidget;

// What a clickable label is to a screen reader. The window says it once, when it makes the
// control; the answer of a question and the pressed state of a button follow what the window
// sets. A label not presented as anything stays the text or picture it shows.
//
// Names are what a person sees: the label's own text with its line breaks as spaces, or, for a
// picture, the name given here.

// A push button whose press action clicks the label (the mode pictures, the menu items).
// name: what a person reads for it when the label shows a picture; "" uses the label's text.
void PresentAsButton(ClickableLabel* label, const QString& name = {});

// Marks such a button as the one pressed of its group (the picture of the current mode), or not.
void SetButtonPressed(ClickableLabel* label, bool pressed);
bool IsButtonPressed(const ClickableLabel* label);

// A push button that asks a question and shows its answer (the option toggles): named by the
// question, described by its current answer, its press action clicks the label. Named so, what
// is heard never contradicts itself whatever the answer.
void PresentAsQuestion(ClickableLabel* label, const QString& question);

// Sets the answer and tells the assistive tools when it changed. A fixed answer is read only:
// the button is told as unavailable.
void SetAnswer(ClickableLabel* label, const QString& answer, bool fixed = false);
QString AnswerOf(const ClickableLabel* label);
bool IsAnswerFixed(const ClickableLabel* label);

// A label read as a heading (the heading of the work area).
void PresentAsHeading(QLabel* label);

// Makes the assistive interfaces of clickable labels come from here; done by every clickable
// label when it is made, so it is in place before any tool asks.
void InstallAccessibleControls();

// A picture or frame that only decorates (the background, the lamps, the panels the toggles stand
// on): screen readers are not told of it; what it holds is told as part of what holds it. Takes
// effect in a window presented without decorations.
void MarkAsDecoration(QWidget* control);

// Leaves the window's decorations out of what screen readers are told.
void PresentWithoutDecorations(QWidget* window);
