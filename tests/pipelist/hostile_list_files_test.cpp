// List files made to stop the list window: one too large for the memory the program may use is
// refused with a message and leaves every other window as it was; a header cell of megabytes is
// shown, offered in the columns menu and kept as a column width's key by a short excerpt.

#include <gtest/gtest.h>

#include <fstream>

#include <QApplication>
#include <QFileInfo>
#include <QMenu>
#include <QProcess>
#include <QTemporaryDir>

#include "engine/quoted_excerpt.h"
#include "list_fixture.h"
#include "pipelist/list_file.h"
#include "pipelist/list_messages.h"
#include "pipelist/open_lists.h"
#include "pipelist/pipe_list_window.h"

namespace {

// A child with a list window and unsaved changes opens a list of a million rows (25 MB, some
// 450 MB once read) with 128 MB to spare: it is told, and its first window keeps its change.
TEST(HostileListFiles, AListTooLargeForMemoryIsRefusedAndOtherWindowsStay) {
  QTemporaryDir folder;
  const QString small = folder.filePath(QStringLiteral("сеть.csv"));
  const QString large = folder.filePath(QStringLiteral("большая.csv"));
  PipeListModel model;
  LoadLines(model, kReadmeList);
  Fault error;
  ASSERT_TRUE(WriteListFile(small.toStdString(), model, error)) << error.english;
  {
    std::ofstream out(large.toStdString(), std::ios::binary);
    out << kReadmeList[0] << '\n';
    for (int i = 0; i < 1000000; ++i) out << kReadmeList[1] << '\n';
  }
  QProcess child;
  child.start(QStringLiteral(MEMORY_CHILD), {small, large});
  ASSERT_TRUE(child.waitForStarted(10000));
  ASSERT_TRUE(child.waitForFinished(120000)) << "the child did not end in two minutes";
  const QString said = QString::fromUtf8(child.readAllStandardOutput());
  ASSERT_EQ(child.exitStatus(), QProcess::NormalExit) << child.readAllStandardError().toStdString();
  EXPECT_EQ(child.exitCode(), 0);
  EXPECT_EQ(said, QStringLiteral("opened=0\nkept=1\ntold=%1\n")
                      .arg(OutOfMemoryText(QStringLiteral("большая.csv"), QFileInfo(large).size())));
}

// The most a CSV line may hold is a mebibyte; a header cell just under it. Shown whole, its
// width alone took the window more than a minute to measure.
TEST(HostileListFiles, AHeaderCellOfAMebibyteIsShownByItsExcerpt) {
  QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("заголовок.csv"));
  const std::string huge = "Участок " + std::string(1000000, 'x');
  {
    std::ofstream out(path.toStdString(), std::ios::binary);
    out << "mode;pipe;coolant_temp;" << huge << "\n1;1;350;A-1\n";
  }
  PipeListWindow* window = OpenListWindow(path);
  ASSERT_NE(window, nullptr);
  const PipeListModel& model = window->Model();
  const QString excerpt = QString::fromStdString(QuotedExcerpt(huge));
  EXPECT_EQ(excerpt,
            QStringLiteral("Участок ") + QString(52, QLatin1Char('x')) + QStringLiteral("… (1000015 B)"));
  for (const int role : {int(Qt::DisplayRole), int(Qt::AccessibleTextRole), int(Qt::ToolTipRole)}) {
    SCOPED_TRACE(role);
    const QString shown = model.headerData(3, Qt::Horizontal, role).toString();
    EXPECT_LE(shown.size(), excerpt.size());
  }
  EXPECT_EQ(model.headerData(3, Qt::Horizontal).toString(), excerpt);
  auto* columns = window->findChild<QMenu*>(QStringLiteral("ListColumns"));
  ASSERT_NE(columns, nullptr);
  // The menu opens with «Все столбцы» and a separator, then a line for each column.
  ASSERT_GT(columns->actions().size(), 5);
  EXPECT_EQ(columns->actions()[5]->text(), excerpt);
  // The cell itself is kept whole for the file.
  EXPECT_EQ(model.Header().columns[3].name, huge);
  window->close();
  QApplication::processEvents();
}

// Cells of a mebibyte, as a workbook may hold: the table draws their first thousand characters
// (measured and elided whole at every paint, they held the window for seconds); editing and
// saving take them whole.
TEST(HostileListFiles, ACellOfAMebibyteIsDrawnByItsBeginningAndKeptWhole) {
  QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("ячейка.csv"));
  const std::string huge(1000000, 'x');
  {
    std::ofstream out(path.toStdString(), std::ios::binary);
    out << "mode;pipe;coolant_temp;note\n1;1;350;" << huge << "\n";
  }
  PipeListWindow* window = OpenListWindow(path);
  ASSERT_NE(window, nullptr);
  const PipeListModel& model = window->Model();
  const QModelIndex cell = model.index(0, 3);
  EXPECT_EQ(model.data(cell, Qt::DisplayRole).toString(), QString(1000, QLatin1Char('x')) + QChar(0x2026));
  EXPECT_EQ(model.data(cell, Qt::EditRole).toString().size(), 1000000);
  EXPECT_EQ(model.CellText(0, 3), huge);
  window->close();
  QApplication::processEvents();
}

}  // namespace
