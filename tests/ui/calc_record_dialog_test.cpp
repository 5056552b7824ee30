// The record of a calculation in the window: the record button and F2 open the dialog of the
// current mode's last calculation; it copies its text and prints it through the print dialog.
#include <QApplication>
#include <QClipboard>
#include <QDate>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest/QTest>

#include "../report/pdf_probe.h"
#include "modal_answerer.h"
#include "print_dialog_answers.h"
#include "ui/calc_record_dialog.h"
#include "window_fixture.h"

namespace {

// What the dialog showed, read from its own controls, before the answer closes it.
struct SeenDialog {
  QString title;
  QString text;
  bool readOnly = false;
  Qt::TextInteractionFlags interaction;
};

class CalcRecordDialogTest : public WindowTest {
 protected:
  // The mode 1 worked example of the help document: a pipe of 108 mm, 350 °C, air 20 °C,
  // outdoors, up to 5000 h a year.
  void CalculateMode1WorkedExample() {
    ClickMode(1);
    Click("Con_Lab");
    PickDiameter(3, QStringLiteral("108"));
    Calculate();
    ASSERT_EQ(ResultLine(), ResultLineFor("93,7"));
  }

  // Opens the dialog by open(), reads it, and lets then() act on it before it is closed.
  SeenDialog OpenDialog(
      const std::function<void()>& open, const std::function<void(QWidget* dialog)>& then = [](QWidget*) {}) {
    SeenDialog seen;
    ModalAnswerer answerer(CalcRecordDialog::staticMetaObject, [&](QWidget* dialog) {
      auto* text = dialog->findChild<QPlainTextEdit*>(QStringLiteral("RecordText"));
      seen.title = dialog->windowTitle();
      seen.text = text->toPlainText();
      seen.readOnly = text->isReadOnly();
      seen.interaction = text->textInteractionFlags();
      then(dialog);
      dialog->findChild<QPushButton*>(QStringLiteral("RecordClose"))->click();
    });
    open();
    EXPECT_EQ(answerer.answeredCount(), 1) << "the record dialog did not open";
    return seen;
  }
  SeenDialog OpenByButton() {
    return OpenDialog([this] { Click("RecordButton"); });
  }
  // A window shortcut answers only in the active window, as the user's window is when typed in.
  void PressF2() {
    Form().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Form()));
    QTest::keyClick(&Form(), Qt::Key_F2);
  }
};

TEST_F(CalcRecordDialogTest, BeforeAnyCalculationTheDialogSaysSo) {
  CalculateMode1WorkedExample();  // another mode's calculation leaves mode 5 uncalculated
  ClickMode(5);
  const SeenDialog seen = OpenByButton();
  EXPECT_EQ(seen.title, QStringLiteral("Ход расчета"));
  EXPECT_TRUE(seen.text.startsWith(QStringLiteral("Ход расчета\n"))) << seen.text.toStdString();
  EXPECT_TRUE(seen.text.contains(QStringLiteral("Расчет в этом режиме еще не выполнялся")))
      << seen.text.toStdString();
  EXPECT_FALSE(seen.text.contains(QStringLiteral("Исходные данные")));
}

TEST_F(CalcRecordDialogTest, ShowsTheWorkedExampleOfMode1AsTheResultLineShowsIt) {
  CalculateMode1WorkedExample();
  const SeenDialog seen = OpenByButton();
  const std::string text = seen.text.toStdString();
  // Norm 146 W/m and α 29 W/(m²·K): the help document's worked example, exact table values.
  EXPECT_TRUE(seen.text.contains(QRegularExpression(QStringLiteral("q = 146 Вт/м\\n")))) << text;
  EXPECT_TRUE(seen.text.contains(QRegularExpression(QStringLiteral("α = 29 Вт/\\(м²·К\\)\\n")))) << text;
  EXPECT_TRUE(seen.text.contains(ResultLine() + QLatin1Char('\n'))) << text;
  EXPECT_TRUE(seen.text.contains(QStringLiteral("Условия: труба; на открытом воздухе"))) << text;
  // Each pass a block of its own, a quantity a line; the last pass settles on the thickness
  // shown (regression value from the program itself, to its six digits).
  EXPECT_TRUE(seen.text.contains(QStringLiteral("Приближения: 6, сошлись\n  Приближение 1:\n    "))) << text;
  EXPECT_TRUE(seen.text.contains(QRegularExpression(
      QStringLiteral("  Приближение 6:\n(    .*\n)*    Толщина изоляции δ = 0,093689 м\n"))))
      << text;
  EXPECT_TRUE(seen.readOnly);
  EXPECT_TRUE(seen.interaction.testFlag(Qt::TextSelectableByMouse));
  EXPECT_TRUE(seen.interaction.testFlag(Qt::TextSelectableByKeyboard));
  EXPECT_FALSE(seen.interaction.testFlag(Qt::TextEditable));
}

TEST_F(CalcRecordDialogTest, F2OpensTheSameDialogOnAModeScreenOnly) {
  CalculateMode1WorkedExample();
  const SeenDialog byButton = OpenByButton();
  const SeenDialog byKey = OpenDialog([this] { PressF2(); });
  EXPECT_EQ(byKey.text, byButton.text);

  Click("Label1");  // an information page: no mode screen, no record
  ModalAnswerer unexpected(CalcRecordDialog::staticMetaObject, [](QWidget* dialog) {
    dialog->findChild<QPushButton*>(QStringLiteral("RecordClose"))->click();
  });
  PressF2();
  // A dialog F2 opened would be modal: it would have run, and been answered, inside PressF2.
  QApplication::processEvents();
  EXPECT_EQ(unexpected.answeredCount(), 0);
}

TEST_F(CalcRecordDialogTest, F2DoesNothingBeforeAModeIsChosen) {
  ModalAnswerer unexpected(CalcRecordDialog::staticMetaObject, [](QWidget* dialog) {
    dialog->findChild<QPushButton*>(QStringLiteral("RecordClose"))->click();
  });
  PressF2();
  // A dialog F2 opened would be modal: it would have run, and been answered, inside PressF2.
  QApplication::processEvents();
  EXPECT_EQ(unexpected.answeredCount(), 0);
}

TEST_F(CalcRecordDialogTest, EscClosesTheDialog) {
  ClickMode(2);
  bool closed = false;
  ModalAnswerer answerer(CalcRecordDialog::staticMetaObject, [&](QWidget* dialog) {
    QTest::keyClick(dialog->findChild<QPlainTextEdit*>(QStringLiteral("RecordText")), Qt::Key_Escape);
    closed = !dialog->isVisible();
  });
  Click("RecordButton");
  EXPECT_EQ(answerer.answeredCount(), 1);
  EXPECT_TRUE(closed);
}

TEST_F(CalcRecordDialogTest, CopyPutsTheWholeTextOnTheClipboard) {
  CalculateMode1WorkedExample();
  QGuiApplication::clipboard()->setText(QStringLiteral("прежнее"));
  const SeenDialog seen = OpenDialog(
      [this] { Click("RecordButton"); },
      [](QWidget* dialog) { dialog->findChild<QPushButton*>(QStringLiteral("RecordCopy"))->click(); });
  EXPECT_EQ(QGuiApplication::clipboard()->text(), seen.text);
  EXPECT_TRUE(seen.text.contains(QStringLiteral("93,7")));
}

TEST_F(CalcRecordDialogTest, PrintsThroughThePrintDialogIntoAPdfNamedByModeAndTimeByDefault) {
  CalculateMode1WorkedExample();
  QTemporaryDir folder;
  const QString pdf = folder.filePath(QStringLiteral("record.pdf"));
  QString offered;
  ModalAnswerer printDialog(QPrintDialog::staticMetaObject, [&](QWidget* dialog) {
    offered = static_cast<QPrintDialog*>(dialog)->printer()->outputFileName();
    PrintInto(pdf)(dialog);
  });
  OpenDialog(
      [this] { Click("RecordButton"); },
      [](QWidget* dialog) { dialog->findChild<QPushButton*>(QStringLiteral("RecordPrint"))->click(); });
  ASSERT_EQ(printDialog.answeredCount(), 1);

  const QRegularExpression named(QStringLiteral("^Лавиор-ход-расчета-режим1-%1_\\d{2}-\\d{2}-\\d{2}\\.pdf$")
                                     .arg(QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"))));
  EXPECT_TRUE(named.match(QFileInfo(offered).fileName()).hasMatch()) << offered.toStdString();
  ASSERT_TRUE(QFileInfo(pdf).size() > 0);
  const PdfInfo info = ReadPdfInfo(pdf);
  EXPECT_GE(info.pages, 1);
  EXPECT_NEAR(info.widthMm, 210.0, 1.0);  // A4
  QStringList words;
  for (const PdfWord& word : PdfWords(pdf)) words << word.text;
  const QString text = words.join(QLatin1Char(' '));
  EXPECT_TRUE(text.contains(QStringLiteral("Ход расчета"))) << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("93,7"))) << text.toStdString();
  const QString caption = QStringLiteral("Лавиор, ход расчета, режим 1, %1")
                              .arg(QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")));
  EXPECT_EQ(text.count(caption), info.pages) << "every sheet says what it belongs to";
}

// Mode 5's record is the longest: it takes more than one sheet, and no sheet may carry nothing but
// its caption and number.
TEST_F(CalcRecordDialogTest, EverySheetOfTheLongestRecordCarriesRecordText) {
  ClickMode(5);
  Calculate();
  ExpectBoxes({QStringLiteral("Ширина канала недостаточна")});
  QTemporaryDir folder;
  const QString pdf = folder.filePath(QStringLiteral("mode5.pdf"));
  ModalAnswerer printDialog(QPrintDialog::staticMetaObject, PrintInto(pdf));
  OpenDialog(
      [this] { Click("RecordButton"); },
      [](QWidget* dialog) { dialog->findChild<QPushButton*>(QStringLiteral("RecordPrint"))->click(); });
  ASSERT_EQ(printDialog.answeredCount(), 1);

  const int pages = ReadPdfInfo(pdf).pages;
  EXPECT_GE(pages, 2);
  const QStringList footWords = QStringLiteral("Лавиор, ход расчета, режим 5, %1 из")
                                    .arg(QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")))
                                    .split(QLatin1Char(' '));
  std::vector<int> recordWords(static_cast<std::size_t>(pages) + 1, 0);
  std::vector<QStringList> sheetText(static_cast<std::size_t>(pages) + 1);
  for (const PdfWord& word : PdfWords(pdf)) {
    ASSERT_GE(word.page, 1);
    ASSERT_LE(word.page, pages);
    sheetText[static_cast<std::size_t>(word.page)] << word.text;
    const bool isFoot = footWords.contains(word.text) ||
                        QRegularExpression(QStringLiteral("^\\d+$")).match(word.text).hasMatch();
    if (!isFoot) ++recordWords[static_cast<std::size_t>(word.page)];
  }
  for (int page = 1; page <= pages; ++page) {
    SCOPED_TRACE(page);
    const QString text = sheetText[static_cast<std::size_t>(page)].join(QLatin1Char(' '));
    EXPECT_GT(recordWords[static_cast<std::size_t>(page)], 0) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("%1 из %2").arg(page).arg(pages))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("режим 5"))) << text.toStdString();
  }
}

TEST_F(CalcRecordDialogTest, CancellingThePrintDialogPrintsNothing) {
  ClickMode(3);
  QTemporaryDir folder;
  const QString pdf = folder.filePath(QStringLiteral("cancelled.pdf"));
  ModalAnswerer printDialog(QPrintDialog::staticMetaObject, [&](QWidget* dialog) {
    dialog->findChild<QLineEdit*>(QStringLiteral("filename"))->setText(pdf);
    CancelPrint(dialog);
  });
  OpenDialog(
      [this] { Click("RecordButton"); },
      [](QWidget* dialog) { dialog->findChild<QPushButton*>(QStringLiteral("RecordPrint"))->click(); });
  EXPECT_EQ(printDialog.answeredCount(), 1);
  EXPECT_FALSE(QFileInfo::exists(pdf));
}

// Controls that lie under everything else and are no place for a control of their own.
bool IsBackground(const QWidget* control) {
  return control->objectName() == QStringLiteral("Fon_Image");
}

TEST_F(CalcRecordDialogTest, TheButtonSitsInTheFreeStripOfEveryModeScreenAndNowhereElse) {
  for (int mode = 1; mode <= 5; ++mode) {
    SCOPED_TRACE(mode);
    ClickMode(mode);
    QWidget* button = Find(QStringLiteral("RecordButton"));
    ASSERT_TRUE(button->isVisible());
    // The first of the small buttons of the strip, two places left of its right end.
    EXPECT_EQ(button->geometry(), QRect(505, 541, 90, 18));
    EXPECT_TRUE(Form().rect().contains(button->geometry()));
    EXPECT_EQ(button->font().pixelSize(), Find(QStringLiteral("RepButton"))->font().pixelSize());
    for (QWidget* control : Form().findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      if (control == button || !control->isVisible() || IsBackground(control)) continue;
      EXPECT_FALSE(control->geometry().intersects(button->geometry()))
          << control->objectName().toStdString() << " overlaps the record button";
    }
  }
  for (const char* page : {"Label1", "Label2", "Label3"}) {
    Click(page);
    EXPECT_FALSE(Find(QStringLiteral("RecordButton"))->isVisible()) << page;
  }
}

}  // namespace
