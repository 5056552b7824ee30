// The list window driven by keys, offscreen: typing into cells, Tab past the cells a mode does
// not read, paste from a spreadsheet, undo, save and reopen, printing the schedule to PDF
// (read back with pdftotext), closing with changes, one window per file, a file dropped on
// the window, the recent lists, the size and column widths kept.

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include "list_fixture.h"
#include "modal_answerer.h"
#include "pipelist/list_file.h"
#include "documents/text_metrics.h"
#include "pipelist/list_print.h"
#include "pipelist/list_totals.h"
#include "pipelist/open_lists.h"
#include "pipelist/pipe_list_view.h"
#include "pipelist/pipe_list_window.h"
#include "print_dialog_answers.h"
#include "report/record_text_dialog.h"
#include "toolkit/user_settings.h"

namespace {

QString PdfText(const QString& path, const QStringList& pages = {}) {
  QProcess pdftotext;
  pdftotext.start(QStringLiteral("pdftotext"), pages + QStringList{QStringLiteral("-layout"), path, QStringLiteral("-")});
  pdftotext.waitForFinished(30000);
  return QString::fromUtf8(pdftotext.readAllStandardOutput());
}

// How many pages a PDF file has.
int PdfPages(const QString& path) {
  QProcess pdfinfo;
  pdfinfo.start(QStringLiteral("pdfinfo"), {path});
  pdfinfo.waitForFinished(30000);
  const QRegularExpressionMatch pages =
      QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(QString::fromUtf8(pdfinfo.readAllStandardOutput()));
  return pages.hasMatch() ? pages.captured(1).toInt() : 0;
}

// The text of the schedule printed to a PDF, or of one of its sheets; empty, with a failure,
// when printing fails.
QString PrintedText(const PipeListModel& model, const PrintedTable& table, int sheet = 0) {
  QTemporaryDir folder;
  const QString pdf = folder.filePath(QStringLiteral("ведомость.pdf"));
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(pdf);
  QString error;
  if (!PrintList(printer, model, table, TitleBlock{}, &error)) {
    ADD_FAILURE() << error.toStdString();
    return {};
  }
  const QString number = QString::number(sheet);
  return PdfText(pdf, sheet == 0 ? QStringList() : QStringList{QStringLiteral("-f"), number, QStringLiteral("-l"), number});
}

// Every row and every column of the list.
PrintedTable Everything(const PipeListModel& model) {
  PrintedTable table;
  for (int row = 0; row < model.rowCount(); ++row) table.rows.push_back(row);
  for (int column = 0; column < model.columnCount(); ++column) table.columns.push_back(column);
  return table;
}

// Presses the named button of the modal box that opens.
ModalAnswerer::Answer Press(const char* button) {
  return [button](QWidget* box) {
    if (auto* found = box->findChild<QPushButton*>(QString::fromLatin1(button))) found->click();
  };
}

class PipeListWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    path_ = folder_.filePath(QStringLiteral("сеть.csv"));
    PipeListModel model;
    LoadLines(model, kReadmeList);
    Fault error;
    ASSERT_TRUE(WriteListFile(path_.toStdString(), model, error)) << error.english;
    window_ = OpenListWindow(path_);
    ASSERT_NE(window_, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window_));
    window_->activateWindow();
    View().setFocus();
  }

  void TearDown() override {
    for (PipeListWindow* window : OpenListWindows()) {
      window->Model().UndoStack().setClean();
      window->close();
    }
    QApplication::processEvents();
  }

  PipeListView& View() { return window_->View(); }
  PipeListModel& Model() { return window_->Model(); }

  void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* target = QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : &View();
    QTest::keyClick(target, static_cast<Qt::Key>(key), modifiers);
  }

  // Goes to the cell by keys: Ctrl+Home, then down and right (the keys pass over the cells a
  // row does not read).
  void GoTo(int row, const char* column) {
    Key(Qt::Key_Home, Qt::ControlModifier);
    for (int i = 0; i < row; ++i) Key(Qt::Key_Down);
    const int target = ColumnNamed(Model(), column);
    for (int i = 0; i < Model().columnCount() && View().currentIndex().column() < target; ++i) Key(Qt::Key_Right);
    ASSERT_EQ(View().currentIndex().column(), target);
  }

  void Type(const QString& text) {
    QTest::keyClicks(&View(), text.left(1));  // the first key opens the editor with itself
    QTest::keyClicks(QApplication::focusWidget(), text.mid(1));
    Key(Qt::Key_Return);
    QApplication::processEvents();  // the delegate commits the edit from the event loop
  }

  QString CurrentColumnName() {
    return Model().headerData(View().currentIndex().column(), Qt::Horizontal, PipeListModel::kColumnNameRole).toString();
  }

  QTemporaryDir folder_;
  QString path_;
  PipeListWindow* window_ = nullptr;
};

TEST_F(PipeListWindowTest, TypingRecomputesAndMarksTheTitle) {
  EXPECT_EQ(window_->windowTitle(), QStringLiteral("сеть.csv[*] — Ведомость"));
  EXPECT_FALSE(window_->isWindowModified());
  GoTo(1, "coolant_temp");
  Type(QStringLiteral("350"));
  GoTo(1, "pipe");
  Type(QStringLiteral("1"));
  Key(Qt::Key_Tab);  // from pipe past nothing to indoor
  Type(QStringLiteral("0"));
  GoTo(1, "long_service");
  Type(QStringLiteral("0"));
  GoTo(1, "pipe_diameter_mm");
  Type(QStringLiteral("108"));
  // Row 2 now holds row 1's inputs, and its result.
  EXPECT_EQ(Cell(Model(), 1, "thickness_mm"), "93,7");
  EXPECT_TRUE(window_->isWindowModified());
  Key(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(Cell(Model(), 1, "pipe_diameter_mm"), "");
  Key(Qt::Key_Y, Qt::ControlModifier);
  EXPECT_EQ(Cell(Model(), 1, "pipe_diameter_mm"), "108");
  for (int i = 0; i < 5; ++i) Key(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_FALSE(window_->isWindowModified());  // back as saved
  EXPECT_EQ(Cell(Model(), 1, "thickness_mm"), "109,0");
}

TEST_F(PipeListWindowTest, TabPassesOverCellsTheModeDoesNotRead) {
  // Row 1 is mode 1: from coolant_temp Tab skips channel_pipe_mm and supply_temp, which only
  // mode 5 reads, and the result columns, and goes on to the next row's first cell.
  GoTo(0, "coolant_temp");
  Key(Qt::Key_Tab);
  EXPECT_EQ(View().currentIndex().row(), 1);
  EXPECT_EQ(CurrentColumnName(), QStringLiteral("section"));
  // Row 3 is mode 5: from mode Tab skips pipe, indoor and air_temp.
  GoTo(2, "mode");
  Key(Qt::Key_Tab);
  EXPECT_EQ(CurrentColumnName(), QStringLiteral("long_service"));
  Key(Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(CurrentColumnName(), QStringLiteral("mode"));
}

TEST_F(PipeListWindowTest, CopyAndPasteCellRangesAsTabSeparatedText) {
  GoTo(0, "air_temp");
  QTest::keyClick(&View(), Qt::Key_Right, Qt::ShiftModifier);  // air_temp and pipe_diameter_mm
  Key(Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("20\t108\n"));
  // Three lines from a spreadsheet pasted at row 2's air_temp: the third line makes a new row.
  QApplication::clipboard()->setText(QStringLiteral("-10\t57\r\n-20\t76\r\n-30\t89\r\n"));
  GoTo(1, "air_temp");
  Key(Qt::Key_V, Qt::ControlModifier);
  ASSERT_EQ(Model().rowCount(), 4);
  EXPECT_EQ(Cell(Model(), 1, "air_temp"), "-10");
  EXPECT_EQ(Cell(Model(), 2, "pipe_diameter_mm"), "76");
  EXPECT_EQ(Cell(Model(), 3, "pipe_diameter_mm"), "89");
  EXPECT_NE(Cell(Model(), 3, "thickness_mm"), "");
  Key(Qt::Key_Z, Qt::ControlModifier);  // the paste is one step
  EXPECT_EQ(Model().rowCount(), 3);
  EXPECT_EQ(Cell(Model(), 1, "air_temp"), "20");
}

TEST_F(PipeListWindowTest, RowCommandsByTheirShortcuts) {
  GoTo(0, "section");
  Key(Qt::Key_D, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(Model().rowCount(), 4);
  EXPECT_EQ(Cell(Model(), 1, "section"), "A-1");
  Key(Qt::Key_Return, Qt::ControlModifier);
  EXPECT_EQ(Model().rowCount(), 5);
  EXPECT_EQ(View().currentIndex().row(), 4);
  Key(Qt::Key_Delete, Qt::ControlModifier);
  EXPECT_EQ(Model().rowCount(), 4);
  // Delete on its own empties the selected cells.
  GoTo(0, "section");
  Key(Qt::Key_Delete);
  EXPECT_EQ(Cell(Model(), 0, "section"), "");
}

// A spreadsheet user's keys: Ctrl+D fills the selection down from its top row (one undo step),
// Enter ends an edit one row down, Ctrl+F finds in names and notes, and the totals say they count
// every row while some are hidden; Esc ends the search.
TEST_F(PipeListWindowTest, SpreadsheetKeys) {
  GoTo(0, "air_temp");
  Type(QStringLiteral("-5"));
  EXPECT_EQ(View().currentIndex().row(), 1) << "Enter went one row down";
  EXPECT_EQ(CurrentColumnName(), QStringLiteral("air_temp"));
  GoTo(0, "air_temp");
  Key(Qt::Key_Down, Qt::ShiftModifier);
  Key(Qt::Key_D, Qt::ControlModifier);
  EXPECT_EQ(Cell(Model(), 1, "air_temp"), "-5");
  EXPECT_EQ(Cell(Model(), 2, "air_temp"), "") << "only the selected rows are filled";
  Key(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(Cell(Model(), 1, "air_temp"), "20");

  auto* totals = window_->findChild<QPlainTextEdit*>(QStringLiteral("ListTotals"));
  ASSERT_NE(totals, nullptr);
  const QString allRows = totals->toPlainText();
  Key(Qt::Key_F, Qt::ControlModifier);
  auto* find = window_->findChild<QLineEdit*>(QStringLiteral("ListFilter"));
  ASSERT_NE(find, nullptr);
  ASSERT_TRUE(find->isVisible());
  QTest::keyClicks(find, QStringLiteral("b-2"));
  EXPECT_EQ(View().model()->rowCount(), 1);
  EXPECT_TRUE(totals->toPlainText().startsWith(QStringLiteral("Показано 1 из 3; итоги по всем\n")));
  EXPECT_TRUE(totals->toPlainText().endsWith(allRows)) << "the totals are of every row";
  QTest::keyClick(find, Qt::Key_Escape);
  EXPECT_FALSE(find->isVisible());
  EXPECT_EQ(View().model()->rowCount(), 3);
  EXPECT_EQ(totals->toPlainText(), allRows);
}

// The options and the mode read as words, are chosen in a combo box of their words, and the
// file keeps its digits; a digit typed picks its choice as before.
TEST_F(PipeListWindowTest, OptionsAreChosenByTheirWords) {
  const auto shown = [&](int row, const char* column) {
    return View().model()->index(row, ColumnNamed(Model(), column)).data().toString();
  };
  EXPECT_EQ(shown(1, "pipe"), QStringLiteral("плоскость"));
  EXPECT_EQ(shown(1, "indoor"), QStringLiteral("в помещении"));
  EXPECT_EQ(shown(0, "mode"), QStringLiteral("1 — по нормам теплового потока"));
  GoTo(1, "pipe");
  QTest::keyClick(&View(), Qt::Key_F2);
  auto* box = qobject_cast<QComboBox*>(QApplication::focusWidget());
  ASSERT_NE(box, nullptr) << "the option's editor is a combo box";
  QStringList items;
  for (int i = 0; i < box->count(); ++i) items << box->itemText(i);
  // A fresh window's object is a plane: that is what an empty cell stands for.
  EXPECT_EQ(items, (QStringList{QStringLiteral("(по умолчанию: плоскость)"), QStringLiteral("труба"),
                                QStringLiteral("плоскость")}));
  QTest::keyClick(box, Qt::Key_1);
  QTest::keyClick(box, Qt::Key_Return);
  QApplication::processEvents();
  EXPECT_EQ(Cell(Model(), 1, "pipe"), "1");
  EXPECT_EQ(shown(1, "pipe"), QStringLiteral("труба"));

  // A value that is none of the choices is not lost by opening the cell and leaving it.
  Model().setData(Model().index(1, ColumnNamed(Model(), "pipe")), QStringLiteral("2"));
  const int steps = Model().UndoStack().count();
  GoTo(1, "pipe");
  QTest::keyClick(&View(), Qt::Key_F2);
  ASSERT_NE(qobject_cast<QComboBox*>(QApplication::focusWidget()), nullptr);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  QApplication::processEvents();
  EXPECT_EQ(Cell(Model(), 1, "pipe"), "2");
  EXPECT_EQ(Model().UndoStack().count(), steps) << "leaving the cell as it was is no edit";
}

// The header's menu shows and hides columns: the schedule's columns in one step, then every one.
TEST_F(PipeListWindowTest, TheHeaderMenuShowsTheScheduleColumnsOrAll) {
  auto* columns = window_->findChild<QMenu*>(QStringLiteral("ListColumns"));
  ASSERT_NE(columns, nullptr);
  auto* schedule = columns->findChild<QAction*>(QStringLiteral("ListScheduleColumns"));
  auto* all = columns->findChild<QAction*>(QStringLiteral("ListAllColumns"));
  ASSERT_NE(schedule, nullptr);
  ASSERT_NE(all, nullptr);
  schedule->trigger();
  EXPECT_FALSE(View().isColumnHidden(ColumnNamed(Model(), "section")));
  EXPECT_FALSE(View().isColumnHidden(ColumnNamed(Model(), "thickness_mm")));
  EXPECT_FALSE(View().isColumnHidden(ColumnNamed(Model(), "check")));
  EXPECT_TRUE(View().isColumnHidden(ColumnNamed(Model(), "air_temp")));
  EXPECT_TRUE(View().isColumnHidden(ColumnNamed(Model(), "messages")));
  all->trigger();
  for (int column = 0; column < Model().columnCount(); ++column) EXPECT_FALSE(View().isColumnHidden(column));
}

TEST_F(PipeListWindowTest, SavesWithCtrlSAndReopens) {
  GoTo(0, "coolant_temp");
  Type(QStringLiteral("300"));
  const QString thickness = QString::fromStdString(Cell(Model(), 0, "thickness_mm"));
  Key(Qt::Key_S, Qt::ControlModifier);
  EXPECT_FALSE(window_->isWindowModified());
  window_->close();
  QApplication::processEvents();
  PipeListWindow* reopened = OpenListWindow(path_);
  ASSERT_NE(reopened, nullptr);
  EXPECT_EQ(Cell(reopened->Model(), 0, "coolant_temp"), "300");
  EXPECT_EQ(QString::fromStdString(Cell(reopened->Model(), 0, "thickness_mm")), thickness);
}

TEST_F(PipeListWindowTest, OneWindowPerFileHoweverItIsNamed) {
  const QString link = folder_.filePath(QStringLiteral("ссылка.csv"));
  ASSERT_TRUE(QFile::link(path_, link));
  EXPECT_EQ(OpenListWindow(link), window_);
  EXPECT_EQ(OpenListWindow(folder_.path() + QStringLiteral("/./сеть.csv")), window_);
  EXPECT_EQ(OpenListWindows().size(), 1);
}

// A list that cannot be opened or saved says why in Russian, as the rest of the window speaks.
TEST_F(PipeListWindowTest, FileFailuresAreToldInRussian) {
  const QString broken = folder_.filePath(QStringLiteral("кавычка.csv"));
  {
    QFile file(broken);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("mode;section\n1;\"open\n");
  }
  QStringList told;
  ModalAnswerer answerer(QMessageBox::staticMetaObject, [&told](QWidget* widget) {
    auto* box = static_cast<QMessageBox*>(widget);
    EXPECT_EQ(box->icon(), QMessageBox::Warning);
    EXPECT_EQ(box->windowTitle(), QApplication::applicationDisplayName());
    told << box->text();
    box->accept();
  });
  EXPECT_EQ(OpenListWindow(broken), nullptr);
  const QString nowhere = folder_.filePath(QStringLiteral("нет такой папки/сеть.csv"));
  EXPECT_FALSE(window_->SaveTo(nowhere));
  EXPECT_EQ(told, (QStringList{
                      QStringLiteral("Ведомость «кавычка.csv» не открыта.\n"
                                     "Строка 2: кавычка, открытая в этой строке, не закрыта"),
                      QStringLiteral("Ведомость не сохранена в «%1».\n"
                                     "Не удаётся записать файл «%1»: нет такого файла или папки")
                          .arg(nowhere),
                  }));
}

// Two windows (or programs) on one file: the later save asks before it replaces what the other
// wrote since this window read the file, and «Нет» leaves that file as it is.
TEST_F(PipeListWindowTest, AFileChangedOnDiskIsNotSilentlyWrittenOver) {
  const QByteArray otherEdit = "mode;pipe;coolant_temp\n1;1;150\n1;1;250\n";
  {
    QFile file(path_);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(otherEdit);
  }
  GoTo(0, "coolant_temp");
  Type(QStringLiteral("300"));
  const auto fileText = [this] {
    QFile file(path_);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  };
  // Ctrl+S as the menu gives it: the key would go nowhere once a box has taken the focus.
  QAction* save = window_->findChild<QAction*>(QStringLiteral("ListSave"));
  ASSERT_NE(save, nullptr);
  QStringList asked;
  const auto answer = [&asked](const char* button) {
    return [&asked, button](QWidget* box) {
      asked << static_cast<QMessageBox*>(box)->text();
      Press(button)(box);
    };
  };
  {
    ModalAnswerer no(QMessageBox::staticMetaObject, answer("AnswerNo"));
    save->trigger();
    EXPECT_EQ(fileText(), otherEdit);
    EXPECT_TRUE(window_->isWindowModified());
  }
  {
    ModalAnswerer yes(QMessageBox::staticMetaObject, answer("AnswerYes"));
    save->trigger();
    EXPECT_NE(fileText(), otherEdit);
    EXPECT_FALSE(window_->isWindowModified());
  }
  const QString question = QStringLiteral(
      "Файл «сеть.csv» изменён на диске после того, как ведомость была открыта или сохранена в этом окне, — "
      "возможно, из другого окна или программы.\nЗаписать ведомость поверх него? Изменения в файле будут "
      "потеряны.");
  EXPECT_EQ(asked, (QStringList{question, question}));
  // Saved by this window, the file is as it last saw it: the next save asks nothing.
  ModalAnswerer none(QMessageBox::staticMetaObject, answer("AnswerNo"));
  save->trigger();
  EXPECT_EQ(asked.size(), 2);
}

TEST_F(PipeListWindowTest, ClosingWithChangesAsksToSave) {
  GoTo(0, "coolant_temp");
  Type(QStringLiteral("300"));
  {
    QString asked;
    ModalAnswerer cancel(QMessageBox::staticMetaObject, [&asked](QWidget* box) {
      asked = static_cast<QMessageBox*>(box)->text();
      Press("CancelClose")(box);
    });
    EXPECT_FALSE(window_->close());
    EXPECT_EQ(asked, QStringLiteral("Сохранить изменения в ведомости «сеть.csv»?"));
  }
  {
    ModalAnswerer save(QMessageBox::staticMetaObject, Press("SaveChanges"));
    QPointer<PipeListWindow> window = window_;
    EXPECT_TRUE(window_->close());
    EXPECT_EQ(save.answeredCount(), 1);
  }
  PipeListModel saved;
  ListFileContents contents;
  Fault error;
  ASSERT_TRUE(ReadListFile(path_.toStdString(), contents, error));
  ASSERT_TRUE(saved.Load(std::move(contents.header), std::move(contents.rows), error));
  EXPECT_EQ(Cell(saved, 0, "coolant_temp"), "300");
}

TEST_F(PipeListWindowTest, PrintsTheScheduleOnLandscapeSheets) {
  // 200 rows: several sheets, the header on each, the totals after the last row.
  QString rows;
  for (int i = 0; i < 199; ++i) rows += QStringLiteral("П-%1\t1\t1\t0\t0\t20\t108\t350\n").arg(i + 2);
  QApplication::clipboard()->setText(rows);
  Key(Qt::Key_Return, Qt::ControlModifier);  // a fourth row to paste into; the rest are added
  GoTo(3, "section");
  Key(Qt::Key_V, Qt::ControlModifier);
  ASSERT_EQ(Model().rowCount(), 202);
  // The long texts hidden, as a user would for a printed schedule; the rest print whole.
  for (const char* column : {"result", "messages", "thickness_m", "q_supply", "q_return", "norm_base", "k_supports",
                             "alpha_used", "surface_temp_installed", "check"}) {
    if (ColumnNamed(Model(), column) >= 0) View().setColumnHidden(ColumnNamed(Model(), column), true);
  }
  const QString pdf = folder_.filePath(QStringLiteral("ведомость.pdf"));
  ModalAnswerer answerer(QPrintDialog::staticMetaObject, PrintInto(pdf));
  Key(Qt::Key_P, Qt::ControlModifier);
  ASSERT_EQ(answerer.answeredCount(), 1);
  ASSERT_TRUE(QFile::exists(pdf));
  const QString all = PdfText(pdf);
  const int sheets = PdfPages(pdf);
  ASSERT_GE(sheets, 3) << all.toStdString();
  EXPECT_EQ(all.count(QStringLiteral("Листов")), sheets);  // the title block on every sheet
  for (int sheet = 1; sheet <= sheets; ++sheet) {  // the header on every sheet of rows
    const QString page = PdfText(pdf, {QStringLiteral("-f"), QString::number(sheet), QStringLiteral("-l"), QString::number(sheet)});
    if (page.contains(QStringLiteral("П-"))) {
      EXPECT_TRUE(page.contains(QStringLiteral("Section"))) << sheet;
    }
  }
  const QString first = PdfText(pdf, {QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1")});
  EXPECT_TRUE(first.contains(QStringLiteral("Ведомость тепловой изоляции"))) << first.toStdString();
  EXPECT_TRUE(first.contains(QStringLiteral("Перечень: сеть.csv"))) << first.toStdString();
  EXPECT_TRUE(first.contains(QStringLiteral("Дата: ")));
  const QString last = PdfText(pdf, {QStringLiteral("-f"), QString::number(sheets), QStringLiteral("-l"), QString::number(sheets)});
  EXPECT_TRUE(last.contains(QStringLiteral("Итого")));
  EXPECT_TRUE(last.contains(QStringLiteral("Материал к заказу: ")));

  EXPECT_TRUE(last.contains(QStringLiteral("Строк: 202, не рассчитано: 0"))) << last.toStdString();
  EXPECT_TRUE(all.contains(QStringLiteral("П-200")));
}

// Long runs of pipes of many sizes and temperatures order every stock thickness, in hundreds of
// cubic metres: a line of totals wider than the sheet wraps and prints whole.
TEST(PrintedSchedule, LongTotalsWrapWithinTheSheet) {
  std::vector<std::string> lines = {"section;mode;pipe;indoor;long_service;air_temp;pipe_diameter_mm;coolant_temp;length_m"};
  const int diameters[] = {57, 108, 159, 219, 273, 325, 426, 530};
  for (int i = 0; i < 64; ++i) {
    lines.push_back("Т-" + std::to_string(i) + ";1;1;0;0;20;" + std::to_string(diameters[i % 8]) + ";" +
                    std::to_string(100 + 50 * (i / 8)) + ";12345,6");
  }
  PipeListModel model;
  LoadLines(model, std::vector<std::string_view>(lines.begin(), lines.end()));
  const std::vector<std::string> totals = TotalsLines(TotalsOf(model.States()));
  ASSERT_GT(totals.at(0).size(), 250u) << totals[0];  // longer than a sheet is wide at this size
  PrintedTable table;
  for (int row = 0; row < model.rowCount(); ++row) table.rows.push_back(row);
  table.columns = {0, 1, 6, 7};
  const QString text = PrintedText(model, table).simplified();
  for (const std::string& line : totals) {
    EXPECT_TRUE(text.contains(QString::fromStdString(line).simplified())) << line;
  }
}

// Every column printed, results included, is wider than the sheet: texts are shortened, but each
// number prints whole, as a number cut short ("12…" for 128,1) would read as another.
TEST(PrintedSchedule, NumbersPrintWholeWhenEveryColumnIsPrinted) {
  std::vector<std::string> lines = {
      "section;mode;pipe;indoor;metal;long_service;air_temp;pipe_diameter_mm;coolant_temp;surface_temp;wall_mm;"
      "water_temp;stop_hours;humidity;channel_pipe_mm;supply_temp"};
  const char* const rows[] = {"Цех 1;1;1;0;1;1;1;108;385;45;5,0;20;14;60;108;65",
                              "Цех 2;5;1;0;0;0;17;159;449;45;5,0;20;28;60;159;65",
                              "Цех 3;3;1;1;0;0;19;159;354;45;5,0;20;22;60;159;110",
                              "Цех 4;2;1;1;1;0;11;159;5;45;5,0;20;12;60;159;110",
                              "Цех 5;4;1;1;0;0;-10;530;234;45;5,0;20;31;60;530;110"};
  lines.insert(lines.end(), std::begin(rows), std::end(rows));
  PipeListModel model;
  LoadLines(model, std::vector<std::string_view>(lines.begin(), lines.end()));
  const QStringList words = PrintedText(model, Everything(model)).split(QRegularExpression(QStringLiteral("\\s+")));
  int numbers = 0;
  for (int row = 0; row < model.rowCount(); ++row) {
    for (int column = 0; column < model.columnCount(); ++column) {
      const auto alignment = model.data(model.index(row, column), Qt::TextAlignmentRole).value<Qt::Alignment>();
      const QString cell = QString::fromStdString(model.CellText(row, column));
      if (!(alignment & Qt::AlignRight) || cell.isEmpty()) continue;
      ++numbers;
      EXPECT_TRUE(words.contains(cell)) << "row " << row << ", " << model.headerData(column, Qt::Horizontal).toString().toStdString()
                                        << ": " << cell.toStdString();
    }
  }
  // The results are there to be printed: five rows of at least twenty number cells (the mode and
  // the options read as words, not numbers).
  EXPECT_GE(numbers, 100);
}

// A list of very many columns cannot keep its numbers whole on one sheet at any size: its columns
// go on in bands, sheet after sheet, each led by the first column, every cell whole.
TEST(PrintedSchedule, AListTooWideForOneSheetGoesOnInBandsOfColumns) {
  std::string header = "section;mode;pipe;coolant_temp";
  std::vector<std::string> rows = {"Цех 1;1;1;350", "Цех 2;1;1;180"};
  for (int i = 0; i < 150; ++i) {
    header += ";note_" + std::to_string(i);
    for (std::string& row : rows) row += ";примечание " + std::to_string(i);
  }
  const std::vector<std::string_view> lines = {header, rows[0], rows[1]};
  PipeListModel model;
  LoadLines(model, lines);
  const PrintedTable table = Everything(model);
  const QString text = PrintedText(model, table);
  TextMetrics metrics;
  const int sheets = static_cast<int>(ScheduleOfList(model, table, TitleBlock{}, metrics).sheets.size());
  EXPECT_GT(sheets, 3);
  for (int row = 0; row < model.rowCount(); ++row) {
    for (int column : table.columns) {
      const QString cell = QString::fromStdString(model.CellText(row, column));
      if (cell.isEmpty()) continue;
      EXPECT_TRUE(text.contains(cell)) << model.headerData(column, Qt::Horizontal).toString().toStdString() << ": "
                                       << cell.toStdString();
    }
  }
  EXPECT_FALSE(text.contains(QStringLiteral("…")));
  // Every sheet names its rows by the first column, and says which part of the columns it holds.
  for (int sheet = 1; sheet <= sheets; ++sheet) {
    SCOPED_TRACE(sheet);
    const QString page = PrintedText(model, table, sheet);
    EXPECT_TRUE(page.contains(QStringLiteral("Цех 1")));
    EXPECT_TRUE(page.contains(QStringLiteral("Цех 2")));
    EXPECT_TRUE(page.contains(QStringLiteral("столбцы, часть %1 из %2").arg(sheet).arg(sheets)));
  }
}

TEST_F(PipeListWindowTest, ColumnsHiddenAreNotPrinted) {
  View().setColumnHidden(ColumnNamed(Model(), "section"), true);
  const QString pdf = folder_.filePath(QStringLiteral("узко.pdf"));
  ModalAnswerer answerer(QPrintDialog::staticMetaObject, PrintInto(pdf));
  Key(Qt::Key_P, Qt::ControlModifier);
  ASSERT_TRUE(QFile::exists(pdf));
  const QString text = PdfText(pdf);
  EXPECT_TRUE(text.contains(QStringLiteral("93,7")));
  EXPECT_FALSE(text.contains(QStringLiteral("section")));
  EXPECT_FALSE(text.contains(QStringLiteral("A-1")));
}

}  // namespace

namespace {

// A diameter typed as the pick list has it shows the list of completions, which takes the keys
// while it is open: one Enter there takes the diameter and ends the edit.
TEST_F(PipeListWindowTest, OneEnterOnTheCompletionsEndsTheEdit) {
  GoTo(0, "pipe_diameter_mm");
  QTest::keyClicks(&View(), QStringLiteral("2"));
  QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("19"));
  QApplication::processEvents();
  QWidget* completions = QApplication::activePopupWidget();
  ASSERT_NE(completions, nullptr);
  QTest::keyClick(completions, Qt::Key_Return);
  // The edit ends from the event loop, as the delegate ends every edit: a few turns of it.
  for (int turn = 0; turn < 4; ++turn) QApplication::processEvents();
  EXPECT_EQ(Cell(Model(), 0, "pipe_diameter_mm"), "219");
  EXPECT_EQ(View().findChild<QWidget*>(QStringLiteral("CellEditor")), nullptr);
  EXPECT_NE(Cell(Model(), 0, "thickness_mm"), "93,7");
}

// A list dropped on the window opens in a window of its own; what is not a local file opens
// nothing.
TEST_F(PipeListWindowTest, AFileDroppedOnTheWindowOpens) {
  const QString other = folder_.filePath(QStringLiteral("котельная.csv"));
  ASSERT_TRUE(QFile::copy(path_, other));
  QMimeData dropped;
  dropped.setUrls({QUrl(QStringLiteral("https://example.org/list.csv")), QUrl::fromLocalFile(other)});
  QDragEnterEvent enter(QPoint(50, 50), Qt::CopyAction, &dropped, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(window_, &enter);
  EXPECT_TRUE(enter.isAccepted());
  QDropEvent drop(QPointF(50, 50), Qt::CopyAction, &dropped, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(window_, &drop);
  const QList<PipeListWindow*> windows = OpenListWindows();
  ASSERT_EQ(windows.size(), 2);
  PipeListWindow* opened = windows[0] == window_ ? windows[1] : windows[0];
  EXPECT_EQ(opened->windowTitle(), QStringLiteral("котельная.csv[*] — Ведомость"));
  EXPECT_EQ(opened->Model().rowCount(), Model().rowCount());
}

// The file menu offers the lists opened last, the latest first, and one of them opens again
// from there; the window's size and the widths of its columns are those it was closed with.
TEST_F(PipeListWindowTest, RecentListsSizeAndColumnWidthsAreKept) {
  const QString other = folder_.filePath(QStringLiteral("котельная.csv"));
  ASSERT_TRUE(QFile::copy(path_, other));
  PipeListWindow* second = OpenListWindow(other);
  ASSERT_NE(second, nullptr);
  second->resize(900, 500);
  const int coolant = ColumnNamed(second->Model(), "coolant_temp");
  second->View().setColumnWidth(coolant, 177);
  ASSERT_TRUE(second->close());
  QApplication::processEvents();

  auto* recent = window_->findChild<QMenu*>(QStringLiteral("ListRecent"));
  ASSERT_NE(recent, nullptr);
  emit recent->aboutToShow();
  const QList<QAction*> items = recent->actions();
  ASSERT_GE(items.size(), 2);
  EXPECT_EQ(items[0]->text(), QStringLiteral("&1 котельная.csv"));
  EXPECT_EQ(items[1]->text(), QStringLiteral("&2 сеть.csv"));
  items[0]->trigger();
  const QList<PipeListWindow*> windows = OpenListWindows();
  ASSERT_EQ(windows.size(), 2);
  PipeListWindow* reopened = windows[0] == window_ ? windows[1] : windows[0];
  EXPECT_EQ(reopened->windowTitle(), QStringLiteral("котельная.csv[*] — Ведомость"));
  EXPECT_EQ(reopened->size(), QSize(900, 500));
  EXPECT_EQ(reopened->View().columnWidth(coolant), 177);
  // Kept beside the user's settings, in the program's own folder, not under a made-up
  // organisation's name.
  const QDir settingsFolder = QFileInfo(UserSettingsFile()).dir();
  EXPECT_TRUE(settingsFolder.exists(QStringLiteral("window-state.ini")));
  QDir configuration = settingsFolder;
  ASSERT_TRUE(configuration.cdUp());
  EXPECT_EQ(configuration.entryList(QDir::Dirs | QDir::NoDotAndDotDot),
            QStringList{QStringLiteral("lavior")});
}

// A row's «Ход расчета» from its context menu: titled with the row's name as typed, the
// product's material said once (the README pipe: 120 mm ordered, 0,0784142 m³ a metre).
TEST_F(PipeListWindowTest, ARowsRecordIsTitledWithItsNameAsTyped) {
  const QString name = QStringLiteral("Участок «3», подающий");
  const int section = ColumnNamed(Model(), "section");
  Model().EditCells({{0, section, Model().CellText(0, section), name.toStdString()}}, QStringLiteral("Имя"));
  QString title;
  QString text;
  ModalAnswerer record(QDialog::staticMetaObject, [&title, &text](QWidget* dialog) {
    title = dialog->windowTitle();
    text = static_cast<RecordTextDialog*>(dialog)->Text();
    static_cast<QDialog*>(dialog)->reject();
  });
  // The menu runs its own loop: the record is asked for from inside it.
  QTimer::singleShot(0, [] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    QAction* show = menu->findChild<QAction*>(QStringLiteral("RowRecord"));
    ASSERT_NE(show, nullptr);
    menu->close();
    show->trigger();
  });
  const QModelIndex first = View().model()->index(0, section);
  emit View().customContextMenuRequested(View().visualRect(first).center());
  EXPECT_EQ(title, QStringLiteral("Ход расчета — ") + name);
  // A row of 1 m gives its material for the metre once, not again for the run.
  EXPECT_EQ(text.count(QStringLiteral("0,0784142 м³")), 1) << text.toStdString();
}

}  // namespace
