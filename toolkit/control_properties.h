#pragma once

#include <QString>

class QObject;
class QWidget;

// Per-control values the window keeps beside each widget: a free integer tag, and a hint text
// that is shown as a tooltip only while the control's hint display is on.

void SetTag(QObject* control, int tag);
int TagOf(const QObject* control);

void SetHint(QWidget* control, const QString& hint);
QString HintOf(const QWidget* control);

void SetShowHint(QWidget* control, bool show);
bool ShowsHint(const QWidget* control);
