// Help: the menu's help item opens the viewer at the contents of the application's help file,
// or says that the document is missing; where the document is looked for; the viewer itself.

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTimer>
#include <QToolButton>
#include <QtTest/QTest>

#include "app/lavior_application.h"
#include "toolkit/help_viewer.h"
#include "window_fixture.h"

namespace {

// Drives the help viewer from the main window, then tests the document search and the viewer on
// their own. The window tests click Label5 and look for the viewer among the application's
// top-level widgets, since the click returns no pointer to it. The other tests write their own
// documents into temporary folders and need no main window. The help file name lives in the one
// application object that the tests share, so a test that changes it must set it back.
const QString kViewerTitle = QStringLiteral("Лавиор — методические указания");

// The cast gives null for any other application class, and the result is dereferenced unchecked,
// so the test program must have created a LaviorApplication first.
LaviorApplication& App() {
  return *qobject_cast<LaviorApplication*>(QCoreApplication::instance());
}

// A viewer that exists but is hidden does not count, so null means that no help is on screen.
HelpViewer* ShownViewer() {
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (auto* viewer = qobject_cast<HelpViewer*>(window); viewer != nullptr && viewer->isVisible()) {
      return viewer;
    }
  }
  return nullptr;
}

void CloseViewer(HelpViewer* viewer) {
  viewer->close();  // deletes itself
  // Deletion on close is only posted, so it is delivered here at once. Otherwise the old viewer
  // could live on into the next test. The caller's pointer is dangling afterwards.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

bool WriteFile(const QString& path, const QByteArray& content) {
  QFile file(path);
  // A failed write returns -1 and a partial one a smaller count, so both give false.
  return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

// The 2000px margin puts the "end" anchor far below the first screen, so following the link has to
// move the scroll bar. The title "t" differs from the viewer's window title, which shows that the
// latter is not taken from the document.
const QByteArray kSmallDocument =
    "<html><head><title>t</title></head><body><h1>Начало</h1><a href=\"#end\">к концу</a>"
    "<p style=\"margin-top:2000px\"><a name=\"end\"></a>Конец</p></body></html>";

}  // namespace

// The help document stands beside the test program, as it stands beside the program.
TEST_F(WindowTest, HelpItemOpensTheViewerAtTheContentsAndLeavesTheWindowAsItWas) {
  // Chooses a section first, so that the heading and Memo2 checked below show whether opening help
  // disturbed it.
  Click("Label2");
  ASSERT_EQ(App().HelpFile(), QStringLiteral("Laviorhelp.hlp"));
  Click("Label5");
  HelpViewer* viewer = ShownViewer();
  ASSERT_NE(viewer, nullptr);
  EXPECT_EQ(viewer->windowTitle(), kViewerTitle);
  EXPECT_EQ(viewer->Browser()->source().fileName(), QStringLiteral("Laviorhelp.html"));
  EXPECT_EQ(viewer->Browser()->documentTitle(), kViewerTitle);
  EXPECT_TRUE(viewer->Browser()->toPlainText().contains(QStringLiteral("Содержание")));
  EXPECT_EQ(viewer->Browser()->verticalScrollBar()->value(), 0);

  EXPECT_EQ(Label("Head_Lab")->text(), QStringLiteral("Область применения"));
  EXPECT_TRUE(Find("Memo2")->isVisible());
  EXPECT_FALSE(Form().findChild<QTimer*>(QStringLiteral("Timer1"))->isActive());

  Click("Label5");  // asked again: the same viewer, no second one
  EXPECT_EQ(ShownViewer(), viewer);
  CloseViewer(viewer);
}

// The viewer belongs to the main window: closing the window ends the event loop, and with it the
// program, although the viewer was open.
TEST_F(WindowTest, ClosingTheWindowWithHelpOpenEndsTheEventLoop) {
  Click("Label5");
  ASSERT_NE(ShownViewer(), nullptr);
  // A zero timer fires only once exec() is running. Closing the window before that would leave no
  // loop to end.
  QTimer::singleShot(0, &Form(), [this] { Form().close(); });
  QTimer watchdog;
  watchdog.setSingleShot(true);
  // If the loop outlives the window, it ends after 10 s with 99, so the test fails on the exit
  // code instead of hanging.
  QObject::connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(99); });
  watchdog.start(10'000);
  EXPECT_EQ(QApplication::exec(), 0);
  EXPECT_FALSE(Form().isVisible());
}

TEST_F(WindowTest, MissingHelpDocumentIsReportedInAMessageBox) {
  App().SetHelpFile(QStringLiteral("Nothere.hlp"));
  Click("Label5");
  // Restored before the checks, so the shared name is right again even if one of them fails.
  App().SetHelpFile(QStringLiteral("Laviorhelp.hlp"));
  ExpectBoxes({QStringLiteral(
      "Файл справки Nothere.hlp не найден.\nОжидался документ Nothere.html рядом с программой.")});
  EXPECT_EQ(ShownViewer(), nullptr);
}

TEST(HelpDocument, IsLookedForAsHtmlInTheFoldersInTheirOrder) {
  QTemporaryDir first;
  QTemporaryDir second;
  ASSERT_TRUE(first.isValid() && second.isValid());
  const QStringList folders{first.path(), second.path()};
  EXPECT_TRUE(FindHelpDocument(QStringLiteral("Laviorhelp.hlp"), folders).isEmpty());

  ASSERT_TRUE(WriteFile(second.filePath(QStringLiteral("Laviorhelp.html")), kSmallDocument));
  EXPECT_EQ(FindHelpDocument(QStringLiteral("Laviorhelp.hlp"), folders), second.filePath("Laviorhelp.html"));

  // With the document now in both folders, the earlier one in the list must win.
  ASSERT_TRUE(WriteFile(first.filePath(QStringLiteral("Laviorhelp.html")), kSmallDocument));
  EXPECT_EQ(FindHelpDocument(QStringLiteral("Laviorhelp.hlp"), folders), first.filePath("Laviorhelp.html"));
  EXPECT_TRUE(FindHelpDocument(QStringLiteral("Other.hlp"), folders).isEmpty());
}

// A directory of that name exists as a path, so a search that tested existence alone would return
// it.
TEST(HelpDocument, AFolderOfTheDocumentsNameIsNotTheDocument) {
  QTemporaryDir folder;
  ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("Laviorhelp.html")));
  EXPECT_TRUE(FindHelpDocument(QStringLiteral("Laviorhelp.hlp"), {folder.path()}).isEmpty());
}

TEST(HelpDocument, IsLookedForBesideTheProgramFirst) {
  const QStringList folders = HelpFolders();
  ASSERT_FALSE(folders.isEmpty());
  EXPECT_EQ(folders.first(), QCoreApplication::applicationDirPath());
}

TEST(HelpViewerWindow, OpensAtTheTopAndGoesBackAndForwardThroughFollowedLinks) {
  QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("Laviorhelp.html"));
  ASSERT_TRUE(WriteFile(path, kSmallDocument));
  HelpViewer viewer(QDir::tempPath());
  // The viewer is on the stack here, so deleting itself on close would free memory that the heap
  // does not own.
  viewer.setAttribute(Qt::WA_DeleteOnClose, false);
  ASSERT_TRUE(viewer.OpenContents(path));
  viewer.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&viewer));
  EXPECT_EQ(viewer.windowTitle(), kViewerTitle);
  auto* back = viewer.findChild<QToolButton*>(QStringLiteral("HelpBack"));
  auto* forward = viewer.findChild<QToolButton*>(QStringLiteral("HelpForward"));
  ASSERT_NE(back, nullptr);
  ASSERT_NE(forward, nullptr);
  EXPECT_FALSE(back->isEnabled());
  EXPECT_FALSE(forward->isEnabled());
  EXPECT_EQ(viewer.Browser()->verticalScrollBar()->value(), 0);

  // Resolving "#end" against the file's URL keeps the path and adds the fragment, which is the
  // address a click on the link would give.
  viewer.Browser()->setSource(QUrl::fromLocalFile(path).resolved(QUrl(QStringLiteral("#end"))));
  EXPECT_GT(viewer.Browser()->verticalScrollBar()->value(), 0);
  EXPECT_TRUE(back->isEnabled());
  back->click();
  EXPECT_EQ(viewer.Browser()->verticalScrollBar()->value(), 0);
  EXPECT_TRUE(forward->isEnabled());
}

TEST(HelpViewerWindow, ADocumentThatCannotBeReadIsNotOpened) {
  QTemporaryDir folder;
  HelpViewer viewer(QDir::tempPath());
  viewer.setAttribute(Qt::WA_DeleteOnClose, false);
  // Nothing was written into the folder, so the path names no file and opening must report false.
  EXPECT_FALSE(viewer.OpenContents(folder.filePath(QStringLiteral("Laviorhelp.html"))));
}
