#pragma once

#include <QString>

class QWidget;

// A hint text the window keeps beside a control, shown as its tooltip only while the control's
// hint display is on.

void SetHint(QWidget* control, const QString& hint);
QString HintOf(const QWidget* control);

void SetShowHint(QWidget* control, bool show);
bool ShowsHint(const QWidget* control);
