#include "pipelist/menu_bar_keys.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenuBar>
#include <QShortcut>
#include <QStyle>

namespace {

void OpenFirstMenu(QMainWindow& window) {
  const QList<QAction*> menus = window.menuBar()->actions();
  if (!menus.isEmpty()) window.menuBar()->setActiveAction(menus.first());
}

// Watches the keys typed in the window: Alt down and up with nothing between opens the menu.
class LoneAltOpensMenu : public QObject {
 public:
  explicit LoneAltOpensMenu(QMainWindow& window) : QObject(&window), window_(window) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease) return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (widget == nullptr || widget->window() != &window_) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->isAutoRepeat()) return false;
    const bool alt = key->key() == Qt::Key_Alt;
    if (event->type() == QEvent::KeyPress) {
      altAlone_ = alt && key->modifiers() == Qt::AltModifier;
    } else if (alt && altAlone_) {
      altAlone_ = false;
      OpenFirstMenu(window_);
    }
    return false;
  }

 private:
  QMainWindow& window_;
  bool altAlone_ = false;
};

}  // namespace

void LetKeysOpenMenuBar(QMainWindow& window) {
  auto* f10 = new QShortcut(QKeySequence(Qt::Key_F10), &window);
  QObject::connect(f10, &QShortcut::activated, &window, [&window] { OpenFirstMenu(window); });
  // Where the style already opens the menu bar by Alt, it is left to it.
  if (window.style()->styleHint(QStyle::SH_MenuBar_AltKeyNavigation, nullptr, &window) == 0) {
    qApp->installEventFilter(new LoneAltOpensMenu(window));
  }
}
