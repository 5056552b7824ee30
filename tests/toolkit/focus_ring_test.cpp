// The window's focus ring: round the control the keyboard reached, not after a mouse click, gone
// with the focus, seen on every ground (a contrast of at least 3:1 against what lies on both of
// its sides), and left out of what screen readers are told.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QImage>
#include <QLineEdit>
#include <QPixmap>
#include <QtTest/QTest>

#include "shown_window.h"
#include "toolkit/clickable_label.h"
#include "toolkit/focus_ring.h"

namespace {

struct Ground {
  const char* name;
  QColor window;
  QColor control;
};

// The window's grounds (button face, the orange background picture) under its kinds of controls
// (light buttons, white edit boxes, light and dark blue pictures), and a dark one besides.
const Ground kGrounds[] = {
    {"OrangeGroundLightButton", QColor(0xF0, 0x90, 0x40), QColor(0xF0, 0xF0, 0xF0)},
    {"ButtonFaceGroundWhiteEdit", QColor(0xEF, 0xEF, 0xEF), QColor(0xFF, 0xFF, 0xFF)},
    {"ButtonFaceGroundLightBluePicture", QColor(0xEF, 0xEF, 0xEF), QColor(0x90, 0xC8, 0xF0)},
    {"OrangeGroundDarkBluePicture", QColor(0xE0, 0x80, 0x30), QColor(0x20, 0x50, 0xA0)},
    {"DarkGroundDarkControl", QColor(0x30, 0x30, 0x30), QColor(0x20, 0x20, 0x60)},
};

struct RingWindow {
  QWidget window;
  QLineEdit* before = new QLineEdit(&window);
  ClickableLabel* picture = new ClickableLabel(&window);
  FocusRing* ring = new FocusRing(&window);

  explicit RingWindow(const Ground& ground) {
    window.resize(240, 160);
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, ground.window);
    window.setPalette(palette);
    window.setAutoFillBackground(true);
    before->setGeometry(4, 4, 100, 22);
    picture->setGeometry(40, 50, 120, 80);
    QPixmap pixmap(picture->size());
    pixmap.fill(ground.control);
    picture->setPixmap(pixmap);
    picture->SetKeyboardActivation(true);
  }
};

QImage Shot(QWidget* window) {
  return window->grab().toImage();
}

class FocusRingGround : public ::testing::TestWithParam<Ground> {};

TEST_P(FocusRingGround, TabShowsARingThatStandsOutOnBothSides) {
  RingWindow w(GetParam());
  ASSERT_TRUE(ShowActive(&w.window));
  w.before->setFocus(Qt::MouseFocusReason);
  const QImage unfocused = Shot(&w.window);
  QTest::keyClick(w.before, Qt::Key_Tab);
  ASSERT_TRUE(w.picture->hasFocus());
  ASSERT_TRUE(w.ring->isVisible());
  EXPECT_EQ(w.ring->Target(), w.picture);
  const QRect edge = w.picture->geometry();
  EXPECT_EQ(w.ring->geometry(), edge.adjusted(-4, -4, 4, 4));

  const QImage focused = Shot(&w.window);
  const int band = FocusRing::kBandWidth;
  const QPoint middle = edge.center();
  // Per side: the control's own edge, the inner band right outside it, the outer band round that
  // and the ground beyond.
  struct Side {
    const char* name;
    QPoint edgePixel;  // the control's outermost pixel on this side
    QPoint outward;
  };
  const Side sides[] = {{"left", {edge.left(), middle.y()}, {-1, 0}},
                        {"right", {edge.right(), middle.y()}, {1, 0}},
                        {"top", {middle.x(), edge.top()}, {0, -1}},
                        {"bottom", {middle.x(), edge.bottom()}, {0, 1}}};
  for (const Side& side : sides) {
    SCOPED_TRACE(side.name);
    const QPoint innerBand = side.edgePixel + side.outward;
    const QPoint outerBand = side.edgePixel + side.outward * (band + 1);
    const QPoint beyond = side.edgePixel + side.outward * (2 * band + 1);
    const QPoint within = side.edgePixel;
    EXPECT_GE(ContrastRatio(focused.pixelColor(outerBand), unfocused.pixelColor(beyond)), 3.0);
    EXPECT_GE(ContrastRatio(focused.pixelColor(innerBand), unfocused.pixelColor(within)), 3.0);
    EXPECT_EQ(focused.pixelColor(beyond), unfocused.pixelColor(beyond)) << "nothing drawn past the ring";
  }

  w.before->setFocus(Qt::TabFocusReason);
  EXPECT_EQ(w.ring->Target(), w.before) << "the ring goes with the focus";
  w.window.setFocus(Qt::OtherFocusReason);
  EXPECT_FALSE(w.ring->isVisible()) << "the window itself has no ring";
}

INSTANTIATE_TEST_SUITE_P(Grounds, FocusRingGround, ::testing::ValuesIn(kGrounds),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FocusRing, AMouseClickLeavesNoRingAndTheRingIsNotToldToScreenReaders) {
  RingWindow w(kGrounds[0]);
  ASSERT_TRUE(ShowActive(&w.window));
  w.window.setFocus(Qt::OtherFocusReason);  // as the program's window rests, nothing focused
  ASSERT_FALSE(w.ring->isVisible());
  QTest::mouseClick(w.before, Qt::LeftButton);
  ASSERT_TRUE(w.before->hasFocus());
  EXPECT_FALSE(w.ring->isVisible());

  QTest::keyClick(w.before, Qt::Key_Tab);
  ASSERT_TRUE(w.ring->isVisible());
  QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&w.window);
  ASSERT_NE(window, nullptr);
  for (int i = 0; i < window->childCount(); ++i) EXPECT_NE(window->child(i)->object(), w.ring);
}

}  // namespace
