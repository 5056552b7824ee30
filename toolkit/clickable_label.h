#pragma once

#include <QLabel>

// A label that reports a click: a left-button press and release on it. The option toggles and
// the mode pictures are such labels.
class ClickableLabel : public QLabel {
  Q_OBJECT

 public:
  using QLabel::QLabel;

 signals:
  void clicked();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
};
