#pragma once

#include <QColor>
#include <QFocusFrame>
#include <QImage>
#include <QPointer>

// One focus frame for every control of a window that the keyboard reached: two bands round the
// control, the inner one against the control's edge and the outer one round it. Each pixel of a
// band is black or white, whichever stands out against what it lies beside (the control's edge
// for the inner band, the ground beyond the ring for the outer one), so that the frame keeps a
// contrast of at least 3:1 on both its sides on any ground: a light panel, the orange background
// picture, a blue mode picture, or text that reaches a control's edge. It follows the focus
// within its window and stays away when a mouse click gave the focus. A QFocusFrame, so that
// assistive tools leave it out of the window's tree.
class FocusRing : public QFocusFrame {
  Q_OBJECT

 public:
  explicit FocusRing(QWidget* window);

  // The control the ring is round now; nullptr when it shows nowhere.
  QWidget* Target() const { return target_; }

  // The width of each band in pixels; the ring reaches twice as far out from the control.
  static constexpr int kBandWidth = 2;
  static constexpr int kRingWidth = 2 * kBandWidth;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void Follow(QWidget* control);
  void Place();
  void Compose(const QRect& targetInWindow);

  QWidget* window_;
  QPointer<QWidget> target_;
  QImage ring_;  // the two bands, transparent elsewhere
};

// The contrast ratio of two colours by their relative luminance, 1 to 21, as accessibility
// guidelines measure it.
double ContrastRatio(const QColor& a, const QColor& b);
