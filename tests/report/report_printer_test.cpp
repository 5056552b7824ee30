#include <gtest/gtest.h>

#include <QDate>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "engine/calc_engine.h"
#include "modal_answerer.h"
#include "pdf_probe.h"
#include "recording_display.h"
#include "report/fill_report.h"
#include "report/report_page.h"
#include "report/report_printer.h"

namespace {

constexpr double kMillimetresPerUnit = 25.4 / 96.0;

// Records every message box that opens and closes it with its default button.
class MessageBoxRecorder {
 public:
  MessageBoxRecorder()
      : answerer_(QMessageBox::staticMetaObject, [this](QWidget* modal) {
          auto* box = qobject_cast<QMessageBox*>(modal);
          titles.push_back(box->windowTitle());
          texts.push_back(box->text());
          if (QPushButton* button = box->defaultButton()) {
            button->click();
          } else {
            box->accept();
          }
        }) {}

  QStringList titles;
  QStringList texts;

 private:
  ModalAnswerer answerer_;
};

// Chooses the file in the real dialog and presses its print button (with the dialog's own
// checks of the file name), or cancels.
ModalAnswerer::Answer PrintToFile(const QString& path) {
  return [path](QWidget* modal) {
    auto* fileName = modal->findChild<QLineEdit*>(QStringLiteral("filename"));
    ASSERT_NE(fileName, nullptr);
    fileName->setText(path);
    modal->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
  };
}

void Cancel(QWidget* modal) {
  modal->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel)->click();
}

class ReportPrinting : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder_.isValid());
    RecordingDisplay display;
    CalcEngine engine(display);
    engine.CurMode = 5;
    engine.ParamSet[5][23] = 0.108;
    FillReport(engine, page_);
  }

  QTemporaryDir folder_;
  ReportPage page_;
};

TEST_F(ReportPrinting, ConfirmedDialogPrintsOnePageAtOnce) {
  const QString path = folder_.filePath(QStringLiteral("printed.pdf"));
  MessageBoxRecorder messages;
  QString dialogName;
  ModalAnswerer dialog(QPrintDialog::staticMetaObject, [&](QWidget* modal) {
    dialogName = modal->objectName();
    PrintToFile(path)(modal);
  });

  EXPECT_TRUE(PrintReportWithDialog(nullptr, page_));

  EXPECT_EQ(dialog.answeredCount(), 1);
  EXPECT_EQ(dialogName, QStringLiteral("PrintDialog1"));
  EXPECT_TRUE(messages.texts.isEmpty()) << messages.texts.join(QLatin1Char('|')).toStdString();
  ASSERT_TRUE(QFileInfo::exists(path));
  const PdfInfo info = ReadPdfInfo(path);
  EXPECT_EQ(info.pages, 1);
  EXPECT_NEAR(info.widthMm, 210.0, 0.2);
  EXPECT_NEAR(info.heightMm, 297.0, 0.2);
  // Through the printer the labels stand at their sheet positions too, not shifted by margins.
  const std::vector<PdfWord> words = PdfWords(path);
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
  MessageBoxRecorder messages;
  ModalAnswerer dialog(QPrintDialog::staticMetaObject, [&](QWidget* modal) {
    modal->findChild<QLineEdit*>(QStringLiteral("filename"))->setText(path);
    Cancel(modal);
  });

  EXPECT_FALSE(PrintReportWithDialog(nullptr, page_));

  EXPECT_EQ(dialog.answeredCount(), 1);
  EXPECT_FALSE(QFileInfo::exists(path));
  EXPECT_TRUE(messages.texts.isEmpty());
}

TEST_F(ReportPrinting, WithoutPrinterOffersADatedPdfInDocuments) {
  if (!QPrinterInfo::availablePrinters().isEmpty()) GTEST_SKIP() << "a printer is installed";
  QString offered;
  const bool printed = PrintReportWithDialog(nullptr, page_, [&](QPrintDialog& dialog) {
    offered = dialog.printer()->outputFileName();
    return false;
  });
  EXPECT_FALSE(printed);

  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  const QString folder = QFileInfo(documents).isDir() ? documents : QDir::homePath();
  const QFileInfo file(offered);
  EXPECT_EQ(file.absolutePath(), QDir(folder).absolutePath());
  EXPECT_TRUE(QRegularExpression(QStringLiteral("^Лавиор-отчет-\\d{4}-\\d{2}-\\d{2}\\.pdf$"))
                  .match(file.fileName())
                  .hasMatch())
      << file.fileName().toStdString();
  EXPECT_TRUE(file.fileName().contains(QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"))));
}

TEST_F(ReportPrinting, UnwritableFileIsReportedNotSwallowed) {
  const QString path = folder_.filePath(QStringLiteral("no-such-folder/report.pdf"));
  MessageBoxRecorder messages;
  const bool printed = PrintReportWithDialog(nullptr, page_, [&](QPrintDialog& dialog) {
    dialog.printer()->setOutputFileName(path);
    return true;
  });

  EXPECT_FALSE(printed);
  EXPECT_FALSE(QFileInfo::exists(path));
  ASSERT_EQ(messages.texts.size(), 1);
  EXPECT_EQ(messages.titles.front(), QStringLiteral("Information"));
  EXPECT_TRUE(messages.texts.front().startsWith(QStringLiteral("Не удалось напечатать отчет:\n")))
      << messages.texts.front().toStdString();
  EXPECT_TRUE(messages.texts.front().contains(path)) << messages.texts.front().toStdString();
}

}  // namespace
