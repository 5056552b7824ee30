/*
 * Adds selection, copying and a context menu to an existing label through an event filter, so no
 * subclass of QLabel is needed. MakeTextCopyable sets the label up and installs the filter, which
 * turns the copy key into CopyText and a context menu request into ShowCopyMenu.
 */
#include "toolkit/copyable_text.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QTextDocumentFragment>

namespace {

QString PlainTextOf(const QLabel* label) {
  // AutoText is judged by its content: "<b>5</b>" copies as "5", while a PlainText label keeps its
  // angle brackets.
  const bool rich = label->textFormat() == Qt::RichText ||
                    (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
  return rich ? QTextDocumentFragment::fromHtml(label->text()).toPlainText() : label->text();
}

void CopyText(const QLabel* label) {
  QGuiApplication::clipboard()->setText(label->hasSelectedText() ? label->selectedText()
                                                                 : PlainTextOf(label));
}

// Qt's own label menu for selectable text does not open for plain labels, so the label gets
// this one: the same entries, in the program's language.
void ShowCopyMenu(QLabel* label, const QPoint& globalPos) {
  auto* menu = new QMenu(label);
  // popup() returns at once, so the menu lives on the heap and deletes itself when closed.
  menu->setAttribute(Qt::WA_DeleteOnClose);
  QAction* copy = menu->addAction(QStringLiteral("&Копировать"), label, [label] { CopyText(label); });
  copy->setShortcut(QKeySequence::Copy);
  copy->setEnabled(!label->text().isEmpty());
  menu->addSeparator();
  QAction* selectAll = menu->addAction(QStringLiteral("Выделить &все"), label, [label] {
    // Selection positions do not count tags: "<b>5</b>" has a length of 1 here, not 8.
    label->setSelection(0, static_cast<int>(PlainTextOf(label).size()));
  });
  selectAll->setShortcut(QKeySequence::SelectAll);
  selectAll->setEnabled(!label->text().isEmpty());
  menu->popup(globalPos);
}

class CopyableTextFilter : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // The cast holds because MakeTextCopyable installs the filter on labels only.
    auto* label = static_cast<QLabel*>(watched);
    switch (event->type()) {
      case QEvent::ContextMenu:
        ShowCopyMenu(label, static_cast<QContextMenuEvent*>(event)->globalPos());
        return true;
      case QEvent::ShortcutOverride:
        // The copy key belongs to the label, not to a window shortcut.
        if (!static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) return false;
        // Accepting the override makes Qt send the key on as a KeyPress, where the copying
        // happens.
        event->accept();
        return true;
      case QEvent::KeyPress:
        if (!static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) return false;
        CopyText(label);
        return true;
      default: return false;
    }
  }
};

}  // namespace

void MakeTextCopyable(QLabel* label) {
  label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  label->setFocusPolicy(Qt::StrongFocus);
  label->setContextMenuPolicy(Qt::DefaultContextMenu);
  label->installEventFilter(new CopyableTextFilter(label));
}
