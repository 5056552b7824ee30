#pragma once

#include <QString>

class QWidget;

// The window's information message: caption "Information", information icon, the text with its
// line breaks, one OK button, centred on the screen. Modal; returns when the box is closed.
void ShowInformationBox(QWidget* parent, const QString& text);

// A file that could not be opened or saved: warning icon, the application's name as caption,
// one OK button, centred on the screen. Modal; returns when the box is closed.
void ShowWarningBox(QWidget* parent, const QString& text);

// The application's display of an exception: its message under the application's title.
void ShowErrorBox(const QString& text);
