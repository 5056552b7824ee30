#pragma once

#include <QObject>

class QFrame;
class QLabel;
class QWidget;
class TrackingLabel;

// The fixed decoration of the window: the background picture, the logo of the mat maker, the
// author's panel, the brand strip and the window icon. Its controls are children of the window
// but belong to this object.
class WindowDecoration : public QObject {
  Q_OBJECT

 public:
  explicit WindowDecoration(QWidget* window);

  // The brand strip comes with the menu, when the title screen ends.
  void ShowBrandStrip();

 signals:
  // The mouse moved over the background picture.
  void backgroundHovered();

 private:
  TrackingLabel* Fon_Image = nullptr;
  QFrame* Panel22 = nullptr;
  QLabel* Panel2 = nullptr;
  QLabel* Panel26 = nullptr;
};
