// Lists through files: what the window saves is what lavior-calc writes for the same list, a
// file made by either opens in the other, CSV and XLSX alike, and lists saved by a real
// spreadsheet program (LibreOffice: Windows-1251 CSV, comma CSV, XLSX) open with every cell.

#include <gtest/gtest.h>

#include <unistd.h>

#include <cctype>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "list_fixture.h"
#include "pipelist/list_file.h"
#include "pipelist/pipe_list_model.h"

namespace {

const QString kFixtures = QStringLiteral(FIXTURES_DIR);

QByteArray ReadAll(const QString& path) {
  QFile file(path);
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
  return file.readAll();
}

// lavior-calc's results for the input, as a CSV file.
QByteArray LaviorCalc(const QString& input, const QString& output) {
  QProcess calc;
  calc.start(QStringLiteral(LAVIOR_CALC), {input, QStringLiteral("-o"), output});
  EXPECT_TRUE(calc.waitForFinished(60000));
  // Exit code 1 only says some row was refused; the results are written all the same.
  EXPECT_LE(calc.exitCode(), 1) << calc.readAllStandardError().toStdString();
  return ReadAll(output);
}

bool Open(const QString& path, PipeListModel& model) {
  ListFileContents contents;
  Fault error;
  if (!ReadListFile(path.toStdString(), contents, error)) {
    ADD_FAILURE() << path.toStdString() << ": " << error.english;
    return false;
  }
  if (!model.Load(std::move(contents.header), std::move(contents.rows), error)) {
    ADD_FAILURE() << error.english;
    return false;
  }
  return true;
}

void Save(const PipeListModel& model, const QString& path) {
  Fault error;
  EXPECT_TRUE(WriteListFile(path.toStdString(), model, error)) << error.english;
}

class ListFilesTest : public ::testing::TestWithParam<const char*> {
 protected:
  QString Temp(const char* name) const { return folder_.filePath(QString::fromUtf8(name)); }
  QTemporaryDir folder_;
};

// Each of the spreadsheet program's files: opened in the window and saved as CSV, it is byte for
// byte what lavior-calc writes for it; saved as XLSX and opened again, the same once more.
TEST_P(ListFilesTest, TheWindowSavesWhatLaviorCalcWrites) {
  const QString input = kFixtures + QLatin1Char('/') + QString::fromUtf8(GetParam());
  const QByteArray expected = LaviorCalc(input, Temp("calc.csv"));
  ASSERT_FALSE(expected.isEmpty());

  PipeListModel model;
  ASSERT_TRUE(Open(input, model));
  Save(model, Temp("window.csv"));
  EXPECT_EQ(ReadAll(Temp("window.csv")), expected);

  // Through the window's workbook: the window and lavior-calc read it alike (lavior-calc's
  // results, the window's result columns carried and its own appended, open in the window as
  // the same list). A workbook keeps numbers as numbers, so a CSV's "20.5" comes back "20,5";
  // from a workbook the list comes back exactly.
  Save(model, Temp("window.xlsx"));
  PipeListModel reopened;
  ASSERT_TRUE(Open(Temp("window.xlsx"), reopened));
  Save(reopened, Temp("again.csv"));
  LaviorCalc(Temp("window.xlsx"), Temp("calc-of-window.csv"));
  PipeListModel fromCalc;
  ASSERT_TRUE(Open(Temp("calc-of-window.csv"), fromCalc));
  Save(fromCalc, Temp("from-calc.csv"));
  EXPECT_EQ(ReadAll(Temp("from-calc.csv")), ReadAll(Temp("again.csv")));
  if (input.endsWith(QStringLiteral(".xlsx"))) {
    EXPECT_EQ(ReadAll(Temp("again.csv")), expected);
  }
  EXPECT_EQ(Cell(reopened, 3, "thickness_mm"), "68,3");  // lavior-calc's result for the row
}

// lavior-calc's own output opens in the window: its result columns are computed afresh, not
// carried twice, and saving it gives it back unchanged.
TEST_P(ListFilesTest, LaviorCalcsResultsOpenAndSaveUnchanged) {
  const QString input = kFixtures + QLatin1Char('/') + QString::fromUtf8(GetParam());
  const QByteArray results = LaviorCalc(input, Temp("calc.csv"));
  PipeListModel model;
  ASSERT_TRUE(Open(Temp("calc.csv"), model));
  Save(model, Temp("resaved.csv"));
  EXPECT_EQ(ReadAll(Temp("resaved.csv")), results);
}

INSTANTIATE_TEST_SUITE_P(SpreadsheetFiles, ListFilesTest,
                         ::testing::Values("libreoffice-1251.csv", "libreoffice-comma.csv", "libreoffice.xlsx"),
                         [](const auto& info) {
                           std::string name = info.param;
                           for (char& c : name) c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                           return name;
                         });

TEST(ListFiles, SpreadsheetCellsArriveWhole) {
  // The fixtures hold the same list (fixtures/make_fixtures.sh); the workbook's numbers come
  // with a decimal comma, the CSV files' texts as the program wrote them.
  struct Fixture {
    const char* name;
    const char* airTemp;
  };
  for (const Fixture& fixture : {Fixture{"libreoffice-1251.csv", "20.5"}, Fixture{"libreoffice-comma.csv", "20.5"},
                                 Fixture{"libreoffice.xlsx", "20,5"}}) {
    const char* name = fixture.name;
    SCOPED_TRACE(name);
    PipeListModel model;
    ASSERT_TRUE(Open(kFixtures + QLatin1Char('/') + QString::fromUtf8(name), model));
    ASSERT_EQ(model.rowCount(), 5);
    EXPECT_EQ(Cell(model, 0, "участок"), "Тепловая сеть, ввод №1");
    EXPECT_EQ(Cell(model, 0, "thickness_mm"), "93,7");
    EXPECT_EQ(Cell(model, 1, "thickness_mm"), "109,0");
    EXPECT_EQ(Cell(model, 2, "thickness_mm"), "35,0");
    EXPECT_EQ(Cell(model, 3, "темп_воздуха"), fixture.airTemp);
    EXPECT_EQ(Cell(model, 1, "участок"), "Цех 2; стена");
    EXPECT_EQ(Cell(model, 3, "примечание"), "«кавычки»");
    EXPECT_NE(Cell(model, 4, "error"), "");
  }
}

// The window shows the Russian reason; lavior-calc says the English one.
TEST(ListFiles, AFileThatIsNoListSaysWhyInBothLanguages) {
  QTemporaryDir folder;
  enum class Made { Bytes, Nothing, Fifo, Folder };
  struct Case {
    const char* name;
    QByteArray bytes;  // with Made::Bytes
    const char* english;
    const char* russian;
    Made made = Made::Bytes;
  };
  const Case cases[] = {
      {"utf16.csv",
       QByteArray("\xff\xfe"
                  "a\0;\0b\0",
                  8),
       "the input is UTF-16 text; save it as CSV in UTF-8 (or Windows-1251)",
       "это текст в UTF-16; сохраните его как CSV в UTF-8 (или Windows-1251)"},
      {"missing.csv", QByteArray(), "No such file or directory", "нет такого файла или папки", Made::Nothing},
      // Opened without waiting for a writer: a FIFO once held the window for good.
      {"fifo.csv", QByteArray(), "not a regular file", "это не обычный файл", Made::Fifo},
      {"folder.csv", QByteArray(), "not a regular file", "это не обычный файл", Made::Folder},
      {"quote.csv", QByteArray("mode;section\n1;\"open\n"),
       "line 2: a quote opened in this line is never closed",
       "строка 2: кавычка, открытая в этой строке, не закрыта"},
      {"header.csv", QByteArray("mode;air_tmep\n1;20\n"),
       "unknown column 'air_tmep', did you mean 'air_temp'?",
       "неизвестный столбец 'air_tmep' — может быть, 'air_temp'?"},
      {"book.xlsx", QByteArray("PK\x03\x04 not a zip archive at all"), "not a readable XLSX workbook",
       "файл не читается как книга XLSX"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QString path = folder.filePath(QString::fromLatin1(c.name));
    if (c.made == Made::Bytes) {
      QFile file(path);
      ASSERT_TRUE(file.open(QIODevice::WriteOnly));
      file.write(c.bytes);
    } else if (c.made == Made::Fifo) {
      ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    } else if (c.made == Made::Folder) {
      ASSERT_TRUE(QDir().mkdir(path));
    }
    ListFileContents contents;
    Fault error;
    PipeListModel model;
    const bool opened = ReadListFile(path.toStdString(), contents, error) &&
                        model.Load(std::move(contents.header), std::move(contents.rows), error);
    EXPECT_FALSE(opened);
    EXPECT_EQ(error.english, c.english);
    EXPECT_EQ(error.russian, c.russian);
  }
}

TEST(ListFiles, SavingOverAFileKeepsItWholeUntilTheNewOneIs) {
  // A folder with no room for a new file: the old list stays as it was, no partial file appears.
  QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("list.csv"));
  PipeListModel model;
  LoadLines(model, kReadmeList);
  Save(model, path);
  const QByteArray before = ReadAll(path);
  ASSERT_TRUE(QFile::setPermissions(folder.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
  model.AddRows(1);
  Fault error;
  const bool saved = WriteListFile(path.toStdString(), model, error);
  QFile::setPermissions(folder.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  if (geteuid() == 0) GTEST_SKIP() << "root writes into any folder";
  EXPECT_FALSE(saved);
  EXPECT_FALSE(error.Empty());
  EXPECT_EQ(ReadAll(path), before);
  EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{QStringLiteral("list.csv")});
}

}  // namespace

namespace {

// What an open list keeps of each row: the cells up to the header's end and any text beyond
// it, never the results of an earlier run (computed afresh) nor a spreadsheet's trail of empty
// cells, which would cost a long list memory for nothing.
TEST(ListFiles, ARowKeepsItsCellsAndNothingElse) {
  QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("list.csv"));
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("mode;thickness_mm;pipe;coolant_temp\n"
             "1;93,7;1;350;;;;;;;;;;;\n"
             "1;;1;350;;note\n");
  file.close();
  ListFileContents contents;
  Fault error;
  ASSERT_TRUE(ReadListFile(path.toStdString(), contents, error)) << error.english;
  const auto texts = [](const InputRecord& record) {
    std::vector<std::string> cells;
    for (const InputCell& cell : record.cells) cells.push_back(cell.text);
    return cells;
  };
  EXPECT_EQ(texts(contents.header), (std::vector<std::string>{"mode", "pipe", "coolant_temp"}));
  ASSERT_EQ(contents.rows.size(), 2u);
  EXPECT_EQ(texts(contents.rows[0]), (std::vector<std::string>{"1", "1", "350"}));
  EXPECT_EQ(texts(contents.rows[1]), (std::vector<std::string>{"1", "1", "350", "", "note"}));
  EXPECT_EQ(contents.rows[0].cells.capacity(), 3u);
}

}  // namespace
