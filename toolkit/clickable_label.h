#pragma once

#include <QLabel>

// A label that reports a click: a left-button press and release on it. The option toggles, the
// mode pictures and the menu items are such labels.
//
// With keyboard activation on, the label is reached with Tab (not by a mouse click, so a mouse
// user never sees the focus frame the window draws), and Space and Enter click it. Off by
// default: nothing changes until the window asks for it.
class ClickableLabel : public QLabel {
  Q_OBJECT

 public:
  explicit ClickableLabel(QWidget* parent = nullptr);
  explicit ClickableLabel(const QString& text, QWidget* parent = nullptr);

  void SetKeyboardActivation(bool on);
  bool HasKeyboardActivation() const { return keyboardActivation_; }

  // Emits clicked() as a mouse click does; the keyboard and assistive tools use it.
  void Click();

 signals:
  void clicked();
  // The label took (true) or lost (false) the keyboard focus.
  void focusChanged(bool focused);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  bool keyboardActivation_ = false;
};
