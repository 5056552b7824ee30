#pragma once

class QAbstractButton;

// Enter and Return click the button while it has the focus, as Space does. A push button does so
// by itself only as a dialog's default button; this window has none, and making its buttons
// default ones would change how they are drawn. Installing twice is harmless.
void ClickOnEnter(QAbstractButton* button);
