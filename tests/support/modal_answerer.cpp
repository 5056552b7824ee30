/*
 * Polls every 5 ms for the active modal widget and hands each new one of the wanted class to the
 * answer.
 */
#include "modal_answerer.h"

#include <QApplication>

ModalAnswerer::ModalAnswerer(const QMetaObject& kind, Answer answer)
    : kind_(kind), answer_(std::move(answer)) {
  timer_.setInterval(5);
  QObject::connect(&timer_, &QTimer::timeout, [this] { Poll(); });
  timer_.start();
}

void ModalAnswerer::Poll() {
  QWidget* modal = QApplication::activeModalWidget();
  if (modal == nullptr || modal == last_ || !modal->isVisible() || !modal->inherits(kind_.className()))
    return;
  // Set before the answer runs, so a poll during it does not answer the same widget twice.
  last_ = modal;
  ++answered_;
  answer_(modal);
}
