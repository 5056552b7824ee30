#pragma once

#include <QObject>

class QLabel;
class QTimer;
class QWidget;

// The title screen: a photograph with the program's title over it, shown from the first
// activation of the window for 8000 ms. Its controls are children of the window but belong to
// this object.
class TitleScreen : public QObject {
  Q_OBJECT

 public:
  explicit TitleScreen(QWidget* window);

  // The window was activated: the first time the title text appears and the timer starts; the
  // window is activated again after every dialog, message box or switch between programs.
  void FormActivate();

 signals:
  // The title has gone; it never returns.
  void ended();

 private:
  void Timer1Timer();

  QLabel* Titul_Im = nullptr;
  QLabel* Titul_Lab = nullptr;
  QTimer* Timer1 = nullptr;
  int IntroShown = 0;
};
