#pragma once

#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <functional>

// Answers modal dialogs from inside their own event loop: while it exists it watches for the
// active modal widget and hands every new one of the given class to answer, once.
class ModalAnswerer {
 public:
  using Answer = std::function<void(QWidget* modal)>;

  ModalAnswerer(const QMetaObject& kind, Answer answer);

  int answeredCount() const { return answered_; }

 private:
  void Poll();

  const QMetaObject& kind_;
  Answer answer_;
  QTimer timer_;
  QPointer<QWidget> last_;
  int answered_ = 0;
};
