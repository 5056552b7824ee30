// The program's message boxes: centred on the screen, and one whose text is taller or wider than
// the screen keeps its title and first lines on it.

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <QStringList>

#include "modal_answerer.h"
#include "toolkit/message_box.h"

namespace {

// A box of a hundred lines was once placed with its top far above the screen, its OK button out
// of reach of a mouse.
TEST(MessageBox, ABoxLargerThanTheScreenStartsOnIt) {
  const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
  struct Case {
    const char* name;
    QString text;
  };
  QStringList lines;
  for (int i = 0; i < 400; ++i) lines << QStringLiteral("строка %1").arg(i + 1);
  const Case cases[] = {
      {"taller than the screen", lines.join(QLatin1Char('\n'))},
      {"wider than the screen", QString(4000, QLatin1Char('x'))},
      {"a short one, centred", QStringLiteral("Ведомость не сохранена.")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QRect frame;
    ModalAnswerer answerer(QMessageBox::staticMetaObject, [&frame](QWidget* box) {
      frame = box->frameGeometry();
      static_cast<QMessageBox*>(box)->accept();
    });
    ShowWarningBox(nullptr, c.text);
    ASSERT_EQ(answerer.answeredCount(), 1);
    EXPECT_GE(frame.top(), available.top());
    EXPECT_GE(frame.left(), available.left());
    if (frame.height() <= available.height() && frame.width() <= available.width()) {
      EXPECT_LE((frame.center() - available.center()).manhattanLength(), 1);
    }
  }
}

}  // namespace
