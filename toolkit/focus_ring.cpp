#include "toolkit/focus_ring.h"

#include <algorithm>
#include <cmath>

#include <QApplication>
#include <QFocusEvent>
#include <QImage>
#include <QPainter>
#include <QPixmap>

namespace {

double Linear(double channel) {
  return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double Luminance(const QColor& colour) {
  return 0.2126 * Linear(colour.redF()) + 0.7152 * Linear(colour.greenF()) + 0.0722 * Linear(colour.blueF());
}

// Black stands out at least 3:1 against a colour of luminance above about 0.1, white against one
// below about 0.3; between the two both do, and this is where they do equally well.
constexpr double kBlackOrWhite = 0.175;

QColor StandOutColour(const QColor& beside) {
  return Luminance(beside) > kBlackOrWhite ? QColor(Qt::black) : QColor(Qt::white);
}

}  // namespace

double ContrastRatio(const QColor& a, const QColor& b) {
  const double la = Luminance(a);
  const double lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

FocusRing::FocusRing(QWidget* window) : QFocusFrame(window), window_(window) {
  // Placed by hand over the window, so that a control near the edge of its panel keeps the
  // whole ring; QFocusFrame::setWidget would clip it to the panel and mask its inner band.
  hide();
  qApp->installEventFilter(this);
}

bool FocusRing::eventFilter(QObject* watched, QEvent* event) {
  auto* control = qobject_cast<QWidget*>(watched);
  if (control == nullptr || control == this) return false;
  switch (event->type()) {
    case QEvent::FocusIn:
      if (control->window() == window_ && control != window_) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::PopupFocusReason) Follow(reason == Qt::MouseFocusReason ? nullptr : control);
      } else if (control == window_) {
        Follow(nullptr);
      }
      break;
    case QEvent::FocusOut:
      if (control == target_ && static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason) hide();
      break;
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::Hide:
      if (target_ != nullptr && (control == target_ || control->isAncestorOf(target_))) Place();
      break;
    default: break;
  }
  return false;
}

void FocusRing::Follow(QWidget* control) {
  target_ = control;
  Place();
}

void FocusRing::Place() {
  if (target_ == nullptr || !target_->isVisible() || !target_->hasFocus()) {
    hide();
    return;
  }
  const QRect target(target_->mapTo(window_, QPoint(0, 0)), target_->size());
  hide();  // not in the picture of what lies under it
  Compose(target);
  setGeometry(target.adjusted(-kRingWidth, -kRingWidth, kRingWidth, kRingWidth));
  raise();
  show();
  update();
}

// The ring's pixels from a picture of what lies under it: a pixel of the inner band stands out
// against the control's edge pixel next to it, one of the outer band against the ground pixel
// just beyond the ring in the same direction.
void FocusRing::Compose(const QRect& target) {
  const int reach = kRingWidth + 1;
  const QRect around = target.adjusted(-reach, -reach, reach, reach);
  const QImage under = window_->grab(around).toImage().scaled(around.size());
  const QRect control = target.translated(-around.topLeft());
  const QRect beyond = under.rect();
  ring_ = QImage(around.size() - QSize(2, 2), QImage::Format_ARGB32);
  ring_.fill(Qt::transparent);
  for (int y = 1; y < beyond.bottom(); ++y) {
    for (int x = 1; x < beyond.right(); ++x) {
      if (control.contains(x, y)) continue;
      const int distance =
          std::max({control.left() - x, x - control.right(), control.top() - y, y - control.bottom()});
      const QPoint edge(std::clamp(x, control.left(), control.right()),
                        std::clamp(y, control.top(), control.bottom()));
      const QPoint ground(x < control.left() ? beyond.left() : (x > control.right() ? beyond.right() : x),
                          y < control.top() ? beyond.top() : (y > control.bottom() ? beyond.bottom() : y));
      const QPoint beside = distance <= kBandWidth ? edge : ground;
      ring_.setPixelColor(x - 1, y - 1, StandOutColour(under.pixelColor(beside)));
    }
  }
}

void FocusRing::paintEvent(QPaintEvent* /*event*/) {
  QPainter(this).drawImage(0, 0, ring_);
}
