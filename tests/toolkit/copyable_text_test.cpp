// Copyable texts: the label looks as before, Ctrl+C copies the selection or the whole text, and
// the context menu offers «Копировать».

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QtTest/QTest>

#include "shown_window.h"
#include "toolkit/copyable_text.h"

namespace {

// Selections below count positions in this text: «Толщина» takes 0 to 6, the space is 7, and
// «изоляции» takes 8 to 15, so changing the wording means changing those numbers.
const QString kResult = QStringLiteral("Толщина изоляции 0,045 м");

// Styled as the window's result line: bold, centred, in a sunken panel, and a wrapped page text.
struct ResultWindow {
  // The window owns both labels. The result is created before the page, which puts the page next
  // in the default tab order.
  QWidget window;
  QLabel* result = new QLabel(kResult, &window);
  QLabel* page = new QLabel(&window);

  ResultWindow() {
    window.resize(460, 200);
    result->setGeometry(10, 10, 420, 40);
    QFont font = result->font();
    font.setPointSize(16);
    font.setBold(true);
    result->setFont(font);
    result->setAlignment(Qt::AlignCenter);
    result->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    result->setTextFormat(Qt::PlainText);
    page->setGeometry(10, 60, 420, 120);
    page->setWordWrap(true);
    page->setTextFormat(Qt::PlainText);
    page->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The text has both an explicit line break and a second line long enough to wrap, so the
    // comparison of looks covers both kinds of break.
    page->setText(
        QStringLiteral("Программа рассчитывает толщину тепловой изоляции оборудования и трубопроводов\n"
                       "в пяти режимах. Вторая строка текста страницы, длинная настолько, что переносится."));
  }
};

QImage Rendered(QWidget* widget) {
  // A new QImage has undefined pixels. Without the white fill, parts the label does not paint
  // could differ between two renderings that look the same.
  QImage image(widget->size(), QImage::Format_ARGB32);
  image.fill(Qt::white);
  widget->render(&image);
  return image;
}

// The context menu the label pops up at its middle, as a right click opens it.
QMenu* OpenContextMenu(QLabel* label) {
  const QPoint middle = label->rect().center();
  // Sending the event directly returns once the label has handled it, and the menu is then
  // expected to be open and a child of the label. This works because the menu is popped up without
  // waiting for a choice.
  QContextMenuEvent event(QContextMenuEvent::Mouse, middle, label->mapToGlobal(middle));
  QCoreApplication::sendEvent(label, &event);
  for (QMenu* menu : label->findChildren<QMenu*>()) {
    // A menu closed earlier may still be among the label's children, so the visible one is taken.
    // Close each menu before opening the next, or the old one may be found instead.
    if (menu->isVisible()) return menu;
  }
  return nullptr;
}

// The entry whose text, without its accelerator mark, is the one given.
QAction* ActionNamed(QMenu* menu, const QString& text) {
  for (QAction* action : menu->actions()) {
    // Apart from the removed ampersands the match is exact: «&Копировать» is found as
    // «Копировать», but a text with a shortcut appended would not be.
    if (QString(action->text()).remove(QLatin1Char('&')) == text) return action;
  }
  return nullptr;
}

}  // namespace

TEST(CopyableText, TheLabelsLookAsBefore) {
  ResultWindow w;
  ASSERT_TRUE(ShowActive(&w.window));
  // The first pictures are taken once the window is shown and before the labels are changed. Both
  // pairs therefore come from the same window and size, and a difference points to
  // MakeTextCopyable.
  const QImage result = Rendered(w.result);
  const QImage page = Rendered(w.page);
  MakeTextCopyable(w.result);
  MakeTextCopyable(w.page);
  EXPECT_EQ(Rendered(w.result), result);
  EXPECT_EQ(Rendered(w.page), page);
}

TEST(CopyableText, CtrlCCopiesTheWholeTextWhenNothingIsSelectedElseTheSelection) {
  ResultWindow w;
  MakeTextCopyable(w.result);
  ASSERT_TRUE(ShowActive(&w.window));
  w.result->setFocus();
  ASSERT_TRUE(w.result->hasFocus());

  // The clipboard is shared by the whole process and beyond, so it is emptied first; otherwise
  // text left by another test could satisfy the check.
  QGuiApplication::clipboard()->clear();
  QTest::keyClick(w.result, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), kResult);

  // Start 8 and length 8 select «изоляции». The whole text is still on the clipboard from the
  // first copy, so the second check also proves that it was replaced.
  w.result->setSelection(8, 8);
  ASSERT_EQ(w.result->selectedText(), QStringLiteral("изоляции"));
  QTest::keyClick(w.result, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("изоляции"));
}

TEST(CopyableText, TheKeyboardSelectsAndTabReachesTheText) {
  ResultWindow w;
  MakeTextCopyable(w.result);
  MakeTextCopyable(w.page);
  ASSERT_TRUE(ShowActive(&w.window));
  w.result->setFocus();
  // Home puts the text cursor at the start, and each Shift+Right then extends the selection by one
  // character, giving «То» after two.
  QTest::keyClick(w.result, Qt::Key_Home);
  QTest::keyClick(w.result, Qt::Key_Right, Qt::ShiftModifier);
  QTest::keyClick(w.result, Qt::Key_Right, Qt::ShiftModifier);
  EXPECT_EQ(w.result->selectedText(), QStringLiteral("То"));

  // Tab must leave the text rather than be taken as a key for it, and the page must accept focus
  // in its turn.
  QTest::keyClick(w.result, Qt::Key_Tab);
  EXPECT_TRUE(w.page->hasFocus());
}

TEST(CopyableText, TheContextMenuCopiesTheSelectionOrTheWholeText) {
  ResultWindow w;
  MakeTextCopyable(w.result);
  ASSERT_TRUE(ShowActive(&w.window));

  QGuiApplication::clipboard()->clear();
  QMenu* menu = OpenContextMenu(w.result);
  ASSERT_NE(menu, nullptr);
  QAction* copy = ActionNamed(menu, QStringLiteral("Копировать"));
  ASSERT_NE(copy, nullptr);
  // The entry shows the platform's copy shortcut, matching the key that the previous tests press.
  EXPECT_EQ(copy->shortcut(), QKeySequence(QKeySequence::Copy));
  copy->trigger();
  EXPECT_EQ(QGuiApplication::clipboard()->text(), kResult);
  menu->close();

  // Seven characters from the start are «Толщина». Opening the menu must not clear this selection,
  // or the entry would copy the whole text again.
  w.result->setSelection(0, 7);
  menu = OpenContextMenu(w.result);
  ASSERT_NE(menu, nullptr);
  ActionNamed(menu, QStringLiteral("Копировать"))->trigger();
  EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("Толщина"));
  menu->close();

  // Starting from a single selected character shows that the entry widens an existing selection to
  // all 24 characters.
  w.result->setSelection(0, 1);
  menu = OpenContextMenu(w.result);
  ASSERT_NE(menu, nullptr);
  QAction* selectAll = ActionNamed(menu, QStringLiteral("Выделить все"));
  ASSERT_NE(selectAll, nullptr);
  selectAll->trigger();
  EXPECT_EQ(w.result->selectedText(), kResult);
  menu->close();
}
