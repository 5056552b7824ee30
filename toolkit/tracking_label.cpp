#include "toolkit/tracking_label.h"

#include <QMouseEvent>

TrackingLabel::TrackingLabel(QWidget* parent) : ClickableLabel(parent) {
  setMouseTracking(true);  // moves without a pressed button arrive too
}

void TrackingLabel::mouseMoveEvent(QMouseEvent* event) {
  event->accept();  // handled here: the parent window does not see it
  emit mouseMoved();
}
