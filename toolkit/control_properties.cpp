#include "toolkit/control_properties.h"

#include <QVariant>
#include <QWidget>

namespace {

constexpr const char* kHint = "Hint";
constexpr const char* kShowHint = "ShowHint";

// The tooltip is the only thing the toolkit shows, so it follows both values.
void RenewToolTip(QWidget* control) {
  control->setToolTip(ShowsHint(control) ? HintOf(control) : QString());
}

}  // namespace

void SetHint(QWidget* control, const QString& hint) {
  control->setProperty(kHint, hint);
  RenewToolTip(control);
}

QString HintOf(const QWidget* control) {
  return control->property(kHint).toString();
}

void SetShowHint(QWidget* control, bool show) {
  control->setProperty(kShowHint, show);
  RenewToolTip(control);
}

bool ShowsHint(const QWidget* control) {
  return control->property(kShowHint).toBool();
}
