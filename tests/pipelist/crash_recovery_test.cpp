// A list with unsaved changes survives a crash: a real process with a list window is killed with
// SIGKILL after its autosave, and the next start offers the copy back and restores it.

#include <signal.h>

#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>

#include "list_fixture.h"
#include "modal_answerer.h"
#include "pipelist/autosave.h"
#include "pipelist/list_file.h"
#include "pipelist/open_lists.h"
#include "pipelist/pipe_list_window.h"

namespace {

ModalAnswerer::Answer Press(const char* button) {
  return [button](QWidget* box) {
    if (auto* found = box->findChild<QPushButton*>(QString::fromLatin1(button))) found->click();
  };
}

class CrashRecoveryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const RecoverableList& list : FindRecoverableLists()) DiscardRecoverable(list);
    path_ = folder_.filePath(QStringLiteral("сеть.csv"));
    PipeListModel model;
    LoadLines(model, kReadmeList);
    Fault error;
    ASSERT_TRUE(WriteListFile(path_.toStdString(), model, error)) << error.english;
  }

  // Starts the child with the list, waits for its autosave and kills it.
  void CrashAfterAutosave() {
    QProcess child;
    child.start(QStringLiteral(CRASH_CHILD), {path_});
    ASSERT_TRUE(child.waitForStarted(10000));
    QByteArray said;
    while (!said.contains("autosaved") && child.waitForReadyRead(30000)) said += child.readAllStandardOutput();
    ASSERT_TRUE(said.contains("autosaved")) << child.readAllStandardError().toStdString();
    ASSERT_EQ(::kill(static_cast<pid_t>(child.processId()), SIGKILL), 0);
    ASSERT_TRUE(child.waitForFinished(10000));
    ASSERT_EQ(child.exitStatus(), QProcess::CrashExit);
  }

  void TearDown() override {
    for (PipeListWindow* window : OpenListWindows()) {
      window->Model().UndoStack().setClean();
      window->close();
    }
    QApplication::processEvents();
  }

  QTemporaryDir folder_;
  QString path_;
};

TEST_F(CrashRecoveryTest, TheKilledListIsOfferedBackWithItsChanges) {
  CrashAfterAutosave();
  const std::vector<RecoverableList> lists = FindRecoverableLists();
  ASSERT_EQ(lists.size(), 1u);
  EXPECT_EQ(lists[0].listPath, path_);

  QString asked;
  ModalAnswerer yes(QMessageBox::staticMetaObject, [&asked](QWidget* box) {
    asked = static_cast<QMessageBox*>(box)->text();
    Press("AnswerYes")(box);
  });
  OfferRecoveredLists(nullptr);
  EXPECT_TRUE(asked.startsWith(QStringLiteral("Ведомость «сеть.csv» не была сохранена"))) << asked.toStdString();
  ASSERT_EQ(OpenListWindows().size(), 1);
  PipeListWindow* window = OpenListWindows().front();
  EXPECT_EQ(Cell(window->Model(), 0, "coolant_temp"), "275");
  EXPECT_NE(Cell(window->Model(), 0, "thickness_mm"), "93,7");  // recomputed at 275 °C
  EXPECT_EQ(window->FilePath(), path_);
  EXPECT_TRUE(window->isWindowModified());  // the file itself still holds 350
  // While the window lives its copy is its own, not offered again.
  EXPECT_TRUE(FindRecoverableLists().empty());
  // Saved, the copy goes.
  ASSERT_TRUE(window->SaveTo(path_));
  window->close();
  QApplication::processEvents();
  EXPECT_TRUE(FindRecoverableLists().empty());
}

TEST_F(CrashRecoveryTest, ACopyNotWantedBackIsRemoved) {
  CrashAfterAutosave();
  ModalAnswerer no(QMessageBox::staticMetaObject, Press("AnswerNo"));
  OfferRecoveredLists(nullptr);
  EXPECT_EQ(no.answeredCount(), 1);
  EXPECT_TRUE(OpenListWindows().isEmpty());
  EXPECT_TRUE(FindRecoverableLists().empty());
}

TEST_F(CrashRecoveryTest, ALiveWindowsCopyIsNotOffered) {
  PipeListWindow* window = OpenListWindow(path_);
  ASSERT_NE(window, nullptr);
  window->Model().setData(window->Model().index(0, 1), QStringLiteral("2"));
  window->AutosaveNow();
  EXPECT_TRUE(FindRecoverableLists().empty());
}

}  // namespace
