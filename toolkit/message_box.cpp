#include "toolkit/message_box.h"

#include <algorithm>

#include <QApplication>
#include <QMessageBox>
#include <QScreen>

namespace {

// QMessageBox places itself over its parent; these boxes belong in the middle of the screen.
class ScreenCentredMessageBox : public QMessageBox {
 public:
  using QMessageBox::QMessageBox;

 protected:
  void showEvent(QShowEvent* event) override {
    QMessageBox::showEvent(event);  // the box has its final size from here on
    if (const QScreen* where = screen()) {
      const QRect available = where->availableGeometry();
      QRect frame(QPoint(0, 0), frameGeometry().size());
      frame.moveCenter(available.center());
      // A box larger than the screen keeps its title, its first lines and its top left corner
      // on it, where it can be read and moved, rather than centred far above the screen.
      move(std::max(frame.left(), available.left()), std::max(frame.top(), available.top()));
    }
  }
};

void ShowBox(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text) {
  ScreenCentredMessageBox box(icon, title, text, QMessageBox::Ok, parent);
  box.setTextFormat(Qt::PlainText);
  box.exec();
}

}  // namespace

void ShowInformationBox(QWidget* parent, const QString& text) {
  ShowBox(parent, QMessageBox::Information, QStringLiteral("Information"), text);
}

void ShowWarningBox(QWidget* parent, const QString& text) {
  ShowBox(parent, QMessageBox::Warning, QApplication::applicationDisplayName(), text);
}

void ShowErrorBox(const QString& text) {
  ShowBox(nullptr, QMessageBox::Critical, QApplication::applicationDisplayName(), text);
}
