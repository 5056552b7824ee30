// A list that came from a workbook is saved back into it: only the list's sheet changes, every
// other part of the workbook is carried over byte for byte, and where that cannot be done the
// window asks before it writes the workbook over.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "batch/workbook_sheet_writer.h"
#include "list_fixture.h"
#include "modal_answerer.h"
#include "pipelist/list_file.h"
#include "pipelist/open_lists.h"
#include "pipelist/pipe_list_model.h"
#include "pipelist/pipe_list_window.h"
#include "two_sheet_workbook.h"

namespace {

using namespace pipelist_test;

const QString kFixtures = QStringLiteral(FIXTURES_DIR);

void WriteBytes(const QString& path, const std::string& bytes) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  file.write(bytes.data(), static_cast<qint64>(bytes.size()));
}

QByteArray ReadBytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Opens the file as the window does; fails the test when it cannot.
void OpenList(const QString& path, PipeListModel& model) {
  ListFileContents contents;
  Fault error;
  ASSERT_TRUE(ReadListFile(path.toStdString(), contents, error)) << error.english;
  ASSERT_TRUE(model.Load(std::move(contents.header), std::move(contents.rows), error)) << error.english;
}

// Saves the list back into the workbook it came from, as the window's «Сохранить» does.
void SaveIntoWorkbook(const PipeListModel& model, const QString& path) {
  Fault error;
  std::unique_ptr<WorkbookSheetWriter> workbook = ReopenWorkbook(path.toStdString(), error);
  ASSERT_TRUE(workbook) << error.english;
  ASSERT_TRUE(WriteListIntoWorkbook(path.toStdString(), *workbook, model, error)) << error.english;
}

void Edit(PipeListModel& model, int row, const char* column, const std::string& text) {
  const int at = ColumnNamed(model, column);
  ASSERT_GE(at, 0) << column;
  model.EditCells({{row, at, model.CellText(row, at), text}}, QStringLiteral("Правка"));
}

// The workbook written at path, opened as the window opens it, one cell edited and saved back
// into it: its entries before and after.
struct SavedWorkbook {
  std::vector<ArchiveEntry> before;
  std::vector<ArchiveEntry> after;
};
SavedWorkbook EditAndSave(const QString& path, const batch_test::WorkbookParts& parts, int row, const char* column,
                          const std::string& text) {
  WriteBytes(path, batch_test::ZipBytes(parts));
  SavedWorkbook saved{EntriesOf(path), {}};
  PipeListModel model;
  OpenList(path, model);
  Edit(model, row, column, text);
  SaveIntoWorkbook(model, path);
  saved.after = EntriesOf(path);
  return saved;
}

std::string PartText(const std::vector<ArchiveEntry>& entries, const std::string& name) {
  const ArchiveEntry* entry = EntryNamed(entries, name);
  return entry != nullptr ? entry->bytes : std::string();
}

TEST(WorkbookSave, AnEditedListChangesOnlyItsOwnSheet) {
  QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("сеть.xlsx"));
  WriteBytes(path, batch_test::ZipBytes(TwoSheetWorkbook()));
  const std::vector<ArchiveEntry> before = EntriesOf(path);

  PipeListModel model;
  OpenList(path, model);
  ASSERT_EQ(model.rowCount(), 2);
  Edit(model, 0, "air_temp", "25");
  const std::string thickness = Cell(model, 0, "thickness_mm");
  SaveIntoWorkbook(model, path);

  const std::vector<ArchiveEntry> after = EntriesOf(path);
  ExpectCarriedOver(before, after, {kListSheet});
  // The list's sheet keeps what lies outside its cells: the widths, the frozen header, the merged
  // row under the list, the page; the header keeps its bold style and its shared strings; the
  // formula that was not touched is still a formula.
  const std::string sheet = PartText(after, kListSheet);
  for (const char* kept : {"<cols><col min=\"1\" max=\"1\" width=\"24\" customWidth=\"1\"/></cols>",
                           "state=\"frozen\"", "<mergeCell ref=\"A10:C10\"/>", "<pageMargins ",
                           "<row r=\"10\" ht=\"30\" customHeight=\"1\"><c r=\"A10\" s=\"1\"/></row>",
                           "<c r=\"A1\" s=\"1\" t=\"s\"><v>0</v></c>", "<c r=\"H3\"><f>H2*1</f><v>0</v></c>",
                           "<row r=\"1\" s=\"1\" customFormat=\"1\">"}) {
    EXPECT_NE(sheet.find(kept), std::string::npos) << kept;
  }
  EXPECT_EQ(sheet.find("<c r=\"E2\"><v>20</v></c>"), std::string::npos);

  // Read back, the list is the list saved, computed afresh.
  PipeListModel reopened;
  OpenList(path, reopened);
  ASSERT_EQ(reopened.rowCount(), 2);
  EXPECT_EQ(Cell(reopened, 0, "air_temp"), "25");
  EXPECT_EQ(Cell(reopened, 0, "section"), "A-1");
  EXPECT_EQ(Cell(reopened, 1, "coolant_temp"), "150");
  EXPECT_EQ(Cell(reopened, 0, "thickness_mm"), thickness);
  EXPECT_FALSE(thickness.empty());
}

// Formulas elsewhere may read the list, and the values the file keeps for them are the old
// list's: the saved workbook asks a spreadsheet program to calculate them on opening, whatever its
// calculation settings looked like, and is left as it was where it asked already.
TEST(WorkbookSave, TheWorkbookAsksForItsFormulasToBeCalculatedOnOpening) {
  const std::string settings = "<calcPr calcId=\"191029\"/>";
  const struct {
    const char* name;
    std::string replacement;  // for the fixture's calculation settings
  } cases[] = {
      {"settings of its own", settings},
      {"no settings", ""},
      {"no settings, extensions", "<extLst><ext uri=\"{0}\"/></extLst>"},
      {"asked already", "<calcPr fullCalcOnLoad=\"1\" calcId=\"191029\"/>"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    batch_test::WorkbookParts parts = TwoSheetWorkbook();
    for (auto& [name, bytes] : parts) {
      if (name == kWorkbookPart) bytes.replace(bytes.find(settings), settings.size(), c.replacement);
    }
    QTemporaryDir folder;
    const auto [before, after] = EditAndSave(folder.filePath(QStringLiteral("сеть.xlsx")), parts, 0, "air_temp", "25");
    ExpectCarriedOver(before, after, {kListSheet, kCalcChain});
    const std::string workbook = PartText(after, kWorkbookPart);
    EXPECT_NE(workbook.find("fullCalcOnLoad=\"1\""), std::string::npos) << workbook;
    if (c.replacement.starts_with("<calcPr fullCalcOnLoad")) {
      EXPECT_EQ(EntryNamed(after, kWorkbookPart)->crc, EntryNamed(before, kWorkbookPart)->crc);
    }
  }
}

// The rows go from the header's row down: a formatted empty row above the header stays as it was,
// a row deleted from the list leaves the sheet, and the rows after it move up.
TEST(WorkbookSave, RowsAboveTheHeaderStayAndDeletedRowsGo) {
  QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("сеть.xlsx"));
  const std::string title = "<row r=\"1\" ht=\"40\" customHeight=\"1\"><c r=\"A1\" s=\"1\"/></row>";
  // An empty first row, then the list: the empty row takes the title row's place.
  std::string sheet = batch_test::SheetOf(
      {{}, {"mode", "pipe", "coolant_temp"}, {"1", "1", "350"}, {"1", "1", "150"}, {"1", "1", "250"}});
  const std::string empty = "<row r=\"1\"></row>";
  ASSERT_NE(sheet.find(empty), std::string::npos);
  sheet.replace(sheet.find(empty), empty.size(), title);
  WriteBytes(path, batch_test::ZipBytes(batch_test::WorkbookOf(sheet)));
  PipeListModel model;
  OpenList(path, model);
  ASSERT_EQ(model.rowCount(), 3);
  model.DeleteRows({1});
  SaveIntoWorkbook(model, path);

  const std::string saved = PartText(EntriesOf(path), "xl/worksheets/sheet1.xml");
  EXPECT_NE(saved.find("<sheetData>" + title + "<row r=\"2\">"), std::string::npos) << saved;
  EXPECT_EQ(saved.find("<row r=\"5\""), std::string::npos) << saved;
  PipeListModel reopened;
  OpenList(path, reopened);
  ASSERT_EQ(reopened.rowCount(), 2);
  EXPECT_EQ(Cell(reopened, 0, "coolant_temp"), "350");
  EXPECT_EQ(Cell(reopened, 1, "coolant_temp"), "250");
}

// A formula of the list's sheet that the user typed over leaves the calculation chain; the
// chain keeps the other sheet's formula, and a chain left with no formula goes with the
// workbook's mentions of it.
TEST(WorkbookSave, TheCalculationChainLosesOnlyTheFormulasTypedOver) {
  struct Case {
    const char* name;
    std::string chain;
    std::vector<std::string> changed;  // the parts other than the list's sheet
    std::string chainAfter;            // "" for none
  };
  const Case cases[] = {
      {"both sheets", kBothFormulas, {kCalcChain}, "<c r=\"B2\" i=\"2\"/>"},
      {"the list's formula alone",
       "<c r=\"H3\" i=\"1\"/>",
       {kCalcChain, "[Content_Types].xml", "xl/_rels/workbook.xml.rels"},
       ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("сеть.xlsx"));
    const auto [before, after] = EditAndSave(path, TwoSheetWorkbook(c.chain), 1, "long_service", "1");
    std::vector<std::string> changed = c.changed;
    changed.push_back(kListSheet);
    ExpectCarriedOver(before, after, changed);
    EXPECT_EQ(PartText(after, kListSheet).find("<f>"), std::string::npos);
    const std::string chain = PartText(after, kCalcChain);
    if (c.chainAfter.empty()) {
      EXPECT_EQ(EntryNamed(after, kCalcChain), nullptr);
      EXPECT_EQ(PartText(after, "xl/_rels/workbook.xml.rels").find("calcChain"), std::string::npos);
      EXPECT_EQ(PartText(after, "[Content_Types].xml").find("calcChain"), std::string::npos);
      EXPECT_NE(PartText(after, "[Content_Types].xml").find("/xl/worksheets/sheet2.xml"), std::string::npos);
    } else {
      EXPECT_NE(chain.find(">" + c.chainAfter + "</calcChain>"), std::string::npos) << chain;
    }
    PipeListModel reopened;
    OpenList(path, reopened);
    EXPECT_EQ(Cell(reopened, 1, "long_service"), "1");
  }
}

// The parts only a save reads are held to the reader's limits of what a part may expand to: a
// calculation chain claiming 200 MiB is refused before anything is read or written.
TEST(WorkbookSave, APartOnlyTheSaveReadsIsHeldToTheReadersLimits) {
  QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("сеть.xlsx"));
  const std::string workbook = batch_test::ZipBytes(TwoSheetWorkbook());
  WriteBytes(path, batch_test::WithForgedSize(workbook, kCalcChain, 200u << 20));
  PipeListModel model;
  OpenList(path, model);
  Fault error;
  EXPECT_EQ(ReopenWorkbook(path.toStdString(), error), nullptr);
  EXPECT_EQ(error.english,
            "the part xl/calcChain.xml expands to more than 160 MiB, the most a workbook's part may hold "
            "here");
}

// The LibreOffice workbook saved over keeps its sheet's name («source») and all the rest.
TEST(WorkbookSave, TheLibreOfficeWorkbookKeepsItsSheetName) {
  QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("libreoffice.xlsx"));
  ASSERT_TRUE(QFile::copy(kFixtures + QStringLiteral("/libreoffice.xlsx"), path));
  QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
  const std::vector<ArchiveEntry> before = EntriesOf(path);
  PipeListModel model;
  OpenList(path, model);
  Edit(model, 2, "примечание", "две трубы, проверено");
  SaveIntoWorkbook(model, path);

  const std::vector<ArchiveEntry> after = EntriesOf(path);
  ExpectCarriedOver(before, after, {kListSheet});
  EXPECT_NE(PartText(after, "xl/workbook.xml").find("<sheet name=\"source\""), std::string::npos);
  PipeListModel reopened;
  OpenList(path, reopened);
  ASSERT_EQ(reopened.rowCount(), 5);
  EXPECT_EQ(Cell(reopened, 0, "участок"), "Тепловая сеть, ввод №1");
  EXPECT_EQ(Cell(reopened, 2, "примечание"), "две трубы, проверено");
  EXPECT_EQ(Cell(reopened, 0, "thickness_mm"), "93,7");
}

// The window saves a workbook list with Ctrl+S into its workbook without a question; a workbook
// that cannot be carried over (here its calculation chain is broken) is not written over before
// the user says so, «Сохранить как…» being the default.
class WorkbookWindowTest : public ::testing::Test {
 protected:
  void SetUp() override { path_ = folder_.filePath(QStringLiteral("сеть.xlsx")); }

  void TearDown() override {
    for (PipeListWindow* window : OpenListWindows()) {
      window->Model().UndoStack().setClean();
      window->close();
    }
    QApplication::processEvents();
  }

  PipeListWindow* Open(const std::string& chain) {
    WriteBytes(path_, batch_test::ZipBytes(TwoSheetWorkbook(chain)));
    PipeListWindow* window = OpenListWindow(path_);
    EXPECT_NE(window, nullptr);
    return window;
  }

  QTemporaryDir folder_;
  QString path_;
};

TEST_F(WorkbookWindowTest, CtrlSKeepsTheOtherSheet) {
  PipeListWindow* window = Open(kBothFormulas);
  ASSERT_NE(window, nullptr);
  const std::vector<ArchiveEntry> before = EntriesOf(path_);
  Edit(window->Model(), 0, "pipe_diameter_mm", "159");
  int asked = 0;
  ModalAnswerer none(QMessageBox::staticMetaObject, [&asked](QWidget* box) {
    ++asked;
    static_cast<QMessageBox*>(box)->reject();
  });
  window->findChild<QAction*>(QStringLiteral("ListSave"))->trigger();
  EXPECT_EQ(asked, 0);
  EXPECT_FALSE(window->isWindowModified());
  ExpectCarriedOver(before, EntriesOf(path_), {kListSheet});
}

TEST_F(WorkbookWindowTest, AWorkbookThatCannotBeKeptIsNotWrittenOverUnasked) {
  PipeListWindow* window = Open("<c r=\"H3\" i=\"1\"");  // no well-formed XML
  ASSERT_NE(window, nullptr);
  const QByteArray before = ReadBytes(path_);
  Edit(window->Model(), 0, "pipe_diameter_mm", "159");
  QAction* save = window->findChild<QAction*>(QStringLiteral("ListSave"));
  QStringList texts;
  QStringList defaults;
  const auto answer = [&](const char* button) {
    return [&texts, &defaults, button](QWidget* widget) {
      auto* box = static_cast<QMessageBox*>(widget);
      texts << box->text();
      defaults << (box->defaultButton() != nullptr ? box->defaultButton()->text() : QString());
      if (auto* pressed = box->findChild<QPushButton*>(QString::fromLatin1(button))) pressed->click();
    };
  };
  {
    ModalAnswerer cancel(QMessageBox::staticMetaObject, answer("CancelSave"));
    save->trigger();
    EXPECT_EQ(ReadBytes(path_), before);
    EXPECT_TRUE(window->isWindowModified());
  }
  {
    ModalAnswerer replace(QMessageBox::staticMetaObject, answer("OverwriteAnyway"));
    save->trigger();
    EXPECT_FALSE(window->isWindowModified());
  }
  const QString question = QStringLiteral(
      "Книгу «сеть.xlsx» не удаётся сохранить с другими её листами и оформлением: часть xl/calcChain.xml — "
      "не правильный XML.\nЕсли записать ведомость поверх книги, в ней останется только лист ведомости.");
  EXPECT_EQ(texts, (QStringList{question, question}));
  EXPECT_EQ(defaults, (QStringList{QStringLiteral("Сохранить как…"), QStringLiteral("Сохранить как…")}));
  // Replaced as asked: the list alone.
  const std::vector<ArchiveEntry> after = EntriesOf(path_);
  EXPECT_EQ(EntryNamed(after, "xl/worksheets/sheet2.xml"), nullptr);
  PipeListModel reopened;
  OpenList(path_, reopened);
  EXPECT_EQ(Cell(reopened, 0, "pipe_diameter_mm"), "159");
}

}  // namespace
