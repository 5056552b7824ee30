#pragma once

#include "toolkit/clickable_label.h"

// A label that also reports every mouse move over it, with or without a button pressed
// (OnMouseMove of the window's menu labels and background picture).
class TrackingLabel : public ClickableLabel {
  Q_OBJECT

 public:
  explicit TrackingLabel(QWidget* parent = nullptr);

 signals:
  void mouseMoved();

 protected:
  void mouseMoveEvent(QMouseEvent* event) override;
};
