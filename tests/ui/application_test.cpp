// The application object: title, help file, font, hints and the exception guard.

#include <stdexcept>

#include <gtest/gtest.h>

#include <QHelpEvent>
#include <QLabel>
#include <QTimer>
#include <QToolTip>
#include <QtTest/QTest>

#include "app/lavior_application.h"
#include "message_box_answerer.h"
#include "qt_printers.h"

namespace {

LaviorApplication& App() {
  return *qobject_cast<LaviorApplication*>(QCoreApplication::instance());
}

// An object whose event handler fails the way a toolkit call can.
class FailingObject : public QObject {
 protected:
  bool event(QEvent* event) override {
    if (event->type() == QEvent::User) throw std::runtime_error("Нет доступа к принтеру");
    return QObject::event(event);
  }
};

// Asks for the tooltip of a widget as resting the mouse on it does; a fresh text each time, so a
// tooltip still fading out from an earlier call cannot pass for the new one.
bool ShowsToolTip(QWidget& widget, const QString& text) {
  widget.setToolTip(text);
  QHelpEvent help(QEvent::ToolTip, QPoint(2, 2), widget.mapToGlobal(QPoint(2, 2)));
  QCoreApplication::sendEvent(&widget, &help);
  return QToolTip::isVisible() && QToolTip::text() == text;
}

}  // namespace

TEST(Application, StartUpSetsTitleHelpFileAndFont) {
  EXPECT_EQ(QApplication::applicationName(), QStringLiteral("Лавиор"));
  EXPECT_EQ(QApplication::applicationDisplayName(), QStringLiteral("Лавиор"));
  EXPECT_EQ(App().HelpFile(), QStringLiteral("Laviorhelp.hlp"));
  EXPECT_EQ(App().property("HelpFile").toString(), QStringLiteral("Laviorhelp.hlp"));
  EXPECT_EQ(QApplication::font().family(), QStringLiteral("Liberation Sans"));
}

TEST(Application, HintsShowOnlyWhileSwitchedOnForTheApplication) {
  QLabel label(QStringLiteral("x"));
  label.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&label));
  ASSERT_TRUE(App().ShowHint());
  App().SetShowHint(false);
  EXPECT_FALSE(ShowsToolTip(label, QStringLiteral("Выбор типа расчета")));
  App().SetShowHint(true);
  EXPECT_TRUE(ShowsToolTip(label, QStringLiteral("Для справки")));
  QToolTip::hideText();
}

TEST(Application, ExceptionFromAHandlerIsShownAndTheLoopEndsWithZero) {
  MessageBoxAnswerer answerer;
  FailingObject failing;
  QTimer::singleShot(0, &failing,
                     [&failing] { QCoreApplication::postEvent(&failing, new QEvent(QEvent::User)); });
  QTimer watchdog;
  watchdog.setSingleShot(true);
  QObject::connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(99); });
  watchdog.start(10'000);
  EXPECT_EQ(QApplication::exec(), 0);
  ASSERT_EQ(answerer.Boxes().size(), 1U);
  EXPECT_EQ(answerer.Boxes()[0].text, QStringLiteral("Нет доступа к принтеру"));
  EXPECT_EQ(answerer.Boxes()[0].title, QStringLiteral("Лавиор"));
}
