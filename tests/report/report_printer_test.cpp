/*
 * Drives PrintReportWithDialog with nobody at the screen and checks the PDF or the message box
 * that results. The fixture fills one page from an engine in mode 5. Two tests let a ModalAnswerer
 * work the real dialog, while the others pass a callback that gets the prepared dialog and returns
 * whether to print. The answerers must exist before the call, which does not return until its
 * dialog is closed.
 */
#include <gtest/gtest.h>

#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "fields/report_values.h"
#include "fields/calc_engine.h"
#include "message_box_answerer.h"
#include "pdf_probe.h"
#include "print_dialog_answers.h"
#include "recording_display.h"
#include "report/fill_report.h"
#include "report/report_page.h"
#include "report/report_printer.h"

namespace {

// One unit is 1/96 inch: 96 units are 25.4 mm and 80 units about 21.17 mm.
constexpr double kMillimetresPerUnit = 25.4 / 96.0;

class ReportPrinting : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder_.isValid());
    RecordingDisplay display;
    CalcEngine engine(display);
    engine.CurMode = 5;
    // The slot holds metres and the report shows millimetres: 0.108 is printed as 108,0, which the
    // first test looks for. No calculation is run.
    engine.ParamSet[5][slot::ChannelPipeDiameter] = 0.108;
    FillReport(ReportValuesOf(engine), page_);
  }

  QTemporaryDir folder_;
  ReportPage page_;
};

TEST_F(ReportPrinting, ConfirmedDialogPrintsOnePageAtOnce) {
  const QString path = folder_.filePath(QStringLiteral("printed.pdf"));
  MessageBoxAnswerer messages;
  QString dialogName;
  ModalAnswerer dialog(QPrintDialog::staticMetaObject, [&](QWidget* modal) {
    // The name is taken before PrintInto clicks OK, which closes the dialog.
    dialogName = modal->objectName();
    PrintInto(path)(modal);
  });

  EXPECT_TRUE(PrintReportWithDialog(nullptr, page_, 5));

  EXPECT_EQ(dialog.answeredCount(), 1);
  EXPECT_EQ(dialogName, QStringLiteral("PrintDialog1"));
  // The streamed text is evaluated only when the check fails, so front() is not called on an empty
  // list.
  EXPECT_TRUE(messages.Boxes().empty()) << messages.Boxes().front().text.toStdString();
  ASSERT_TRUE(QFileInfo::exists(path));
  const PdfInfo info = ReadPdfInfo(path);
  EXPECT_EQ(info.pages, 1);
  EXPECT_NEAR(info.widthMm, 210.0, 0.2);
  EXPECT_NEAR(info.heightMm, 297.0, 0.2);
  // Through the printer the labels stand at their sheet positions too, not shifted by margins.
  const std::vector<PdfWord> words = PdfWords(path);
  // The page carries this word twice, so the search point picks the one expected 25.4 mm from the
  // left and 21.17 mm from the top.
  const PdfWord* brand =
      NearestWord(words, QStringLiteral("KARVELT"), 96 * kMillimetresPerUnit, 80 * kMillimetresPerUnit);
  ASSERT_NE(brand, nullptr);
  EXPECT_NEAR(brand->leftMm, 96 * kMillimetresPerUnit, 0.2);
  EXPECT_NEAR(brand->topMm, 80 * kMillimetresPerUnit, 0.2);
  const PdfWord* diameter =
      NearestWord(words, QStringLiteral("108,0"), 496 * kMillimetresPerUnit, 358 * kMillimetresPerUnit);
  ASSERT_NE(diameter, nullptr);
  EXPECT_NEAR(diameter->leftMm, 496 * kMillimetresPerUnit, 0.2);
  EXPECT_NEAR(diameter->topMm, 358 * kMillimetresPerUnit, 0.2);
}

TEST_F(ReportPrinting, CancelledDialogPrintsNothing) {
  const QString path = folder_.filePath(QStringLiteral("cancelled.pdf"));
  MessageBoxAnswerer messages;
  ModalAnswerer dialog(QPrintDialog::staticMetaObject, [&](QWidget* modal) {
    // The file name is filled in before cancelling, so the test knows which file must not appear.
    modal->findChild<QLineEdit*>(QStringLiteral("filename"))->setText(path);
    CancelPrint(modal);
  });

  EXPECT_FALSE(PrintReportWithDialog(nullptr, page_, 5));

  EXPECT_EQ(dialog.answeredCount(), 1);
  EXPECT_FALSE(QFileInfo::exists(path));
  EXPECT_TRUE(messages.Boxes().empty());
}

TEST_F(ReportPrinting, WithoutPrinterOffersAPdfNamedByModeAndTimeInDocuments) {
  if (!QPrinterInfo::availablePrinters().isEmpty()) GTEST_SKIP() << "a printer is installed";
  QString offered;
  const bool printed = PrintReportWithDialog(nullptr, page_, 5, [&](QPrintDialog& dialog) {
    offered = dialog.printer()->outputFileName();
    return false;
  });
  EXPECT_FALSE(printed);

  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  // The expected folder falls back to the home folder when there is no Documents folder.
  const QString folder = QFileInfo(documents).isDir() ? documents : QDir::homePath();
  const QFileInfo file(offered);
  EXPECT_EQ(file.absolutePath(), QDir(folder).absolutePath());
  EXPECT_TRUE(QRegularExpression(
                  QStringLiteral("^Лавиор-отчет-режим5-\\d{4}-\\d{2}-\\d{2}_\\d{2}-\\d{2}-\\d{2}\\.pdf$"))
                  .match(file.fileName())
                  .hasMatch())
      << file.fileName().toStdString();
  // The pattern accepts any digits, so the date is compared with today's separately.
  EXPECT_TRUE(file.fileName().contains(QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"))));
}

TEST_F(ReportPrinting, UnwritableFileIsReportedNotSwallowed) {
  const QString path = folder_.filePath(QStringLiteral("no-such-folder/report.pdf"));
  MessageBoxAnswerer messages;
  const bool printed = PrintReportWithDialog(nullptr, page_, 5, [&](QPrintDialog& dialog) {
    // The callback sets the name directly, past the dialog's own check, so that the failure comes
    // from printing into a missing folder.
    dialog.printer()->setOutputFileName(path);
    return true;
  });

  EXPECT_FALSE(printed);
  EXPECT_FALSE(QFileInfo::exists(path));
  // Fatal, because front() below needs a box.
  ASSERT_EQ(messages.Boxes().size(), 1U);
  const AnsweredBox& box = messages.Boxes().front();
  EXPECT_EQ(box.title, QStringLiteral("Information"));
  EXPECT_TRUE(box.text.startsWith(QStringLiteral("Не удалось напечатать отчет:\n")))
      << box.text.toStdString();
  EXPECT_TRUE(box.text.contains(path)) << box.text.toStdString();
}

}  // namespace
