// Esc and Ctrl+W close the help viewer, from the browser where the focus usually is.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPointer>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QtTest/QTest>

#include "shown_window.h"
#include "toolkit/help_viewer.h"

namespace {

struct CloseKey {
  const char* name;
  Qt::Key key;
  Qt::KeyboardModifiers modifiers;
};

const CloseKey kCloseKeys[] = {
    {"Esc", Qt::Key_Escape, Qt::NoModifier},
    {"Ctrl+W", Qt::Key_W, Qt::ControlModifier},
};

}  // namespace

TEST(HelpViewerKeys, EscAndCtrlWCloseTheViewer) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  for (const CloseKey& row : kCloseKeys) {
    SCOPED_TRACE(row.name);
    QPointer<HelpViewer> viewer = new HelpViewer(folder.path());  // deletes itself on close
    viewer->Browser()->setPlainText(QStringLiteral("Начало"));
    ASSERT_TRUE(ShowActive(viewer));
    viewer->Browser()->setFocus();

    QTest::keyClick(viewer->Browser(), row.key, row.modifiers);
    // Closing only posts the deletion, and no event loop runs here to carry it out, so it is
    // delivered by hand; otherwise the pointer would still be set below.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(viewer.isNull());
    // Frees a viewer the key failed to close; after a close the pointer is null and this does
    // nothing.
    delete viewer.data();
  }
}

TEST(HelpViewerKeys, OtherKeysLeaveTheViewerOpen) {
  QTemporaryDir folder;
  HelpViewer viewer(folder.path());
  // This viewer lives on the stack, so closing must not delete it; one closed by mistake then
  // fails the visibility check below.
  viewer.setAttribute(Qt::WA_DeleteOnClose, false);
  viewer.Browser()->setPlainText(QStringLiteral("Начало"));
  ASSERT_TRUE(ShowActive(&viewer));
  viewer.Browser()->setFocus();
  QTest::keyClick(viewer.Browser(), Qt::Key_W);
  QTest::keyClick(viewer.Browser(), Qt::Key_PageDown);
  EXPECT_TRUE(viewer.isVisible());
}
