// The running program names the menu entry that is installed for it, so that a desktop can
// match the window to the entry's name and icon.

#include <gtest/gtest.h>

#include <QFile>
#include <QGuiApplication>

TEST(DesktopEntry, ProgramNamesTheInstalledMenuEntry) {
  const QString entry = QStringLiteral(ASSETS_DIR "/") + QGuiApplication::desktopFileName() + ".desktop";
  QFile file(entry);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << entry.toStdString();
  const QByteArray text = file.readAll();
  // The files it is given open as pipe lists: CSV and XLSX are among the types it opens.
  EXPECT_TRUE(text.contains("\nExec=lavior %F\n"));
  EXPECT_TRUE(text.contains("\nMimeType=text/csv;application/vnd.openxmlformats-officedocument.spreadsheetml.sheet;\n"));
  EXPECT_TRUE(text.contains("\nName[ru]=Лавиор\n"));
}
