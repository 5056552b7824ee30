// The print button end to end: the report of the current mode through the real print dialog.
#include <QFile>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QSpinBox>
#include <QTemporaryDir>

#include "print_dialog_answers.h"
#include "report/report_form.h"
#include "window_fixture.h"

namespace {

QString PdfText(const QString& path) {
  QProcess pdftotext;
  pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
  pdftotext.waitForFinished(10000);
  return QString::fromUtf8(pdftotext.readAllStandardOutput());
}

class ReportButtonTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    Form().SetReportForm(&form2_);
  }
  TForm2 form2_;
  QTemporaryDir folder_;
};

TEST_F(ReportButtonTest, PrintsTheLastCalculationOfTheMode) {
  ClickMode(1);
  Click("Con_Lab");
  PickDiameter(slot::PipeDiameter, QStringLiteral("108"));
  Calculate();
  ASSERT_EQ(ResultLine(), ResultLineFor("93,7"));
  TypeInto(slot::CoolantTemp, QStringLiteral("450"));  // typed after the calculation: the report keeps 350

  const QString pdf = folder_.filePath(QStringLiteral("report.pdf"));
  ModalAnswerer answerer(QPrintDialog::staticMetaObject, PrintInto(pdf));
  Click("RepButton");
  ASSERT_EQ(answerer.answeredCount(), 1);
  ASSERT_TRUE(QFile::exists(pdf));
  const QString text = PdfText(pdf);
  EXPECT_TRUE(text.contains(QStringLiteral("по нормам плотности теплового потока"))) << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("Труба")));
  EXPECT_TRUE(text.contains(QStringLiteral("93,7")));
  EXPECT_TRUE(text.contains(QStringLiteral("146,0")));
  EXPECT_TRUE(text.contains(QStringLiteral("350,0")));
  EXPECT_FALSE(text.contains(QStringLiteral("450,0")));
}

// Each report is offered a name of its own (its mode and the time) in the folder the last one
// went to, and the dialog offers no copy count, as a PDF file has one copy.
TEST_F(ReportButtonTest, TheDialogOffersANewNameInTheLastFolderAndNoCopies) {
  struct Offer {
    QString file;
    bool copiesOffered = true;
  };
  const auto printMode = [this](int mode, const QString& into) {
    Offer offer;
    ClickMode(mode);
    ModalAnswerer answerer(QPrintDialog::staticMetaObject, [&](QWidget* dialog) {
      offer.file = static_cast<QPrintDialog*>(dialog)->printer()->outputFileName();
      auto* copies = dialog->findChild<QSpinBox*>(QStringLiteral("copies"));
      // Shown disabled at one copy, as the dialog lays it out, or not there at all.
      offer.copiesOffered = copies != nullptr && (copies->isEnabled() || copies->value() != 1);
      PrintInto(into)(dialog);
    });
    Click("RepButton");
    EXPECT_EQ(answerer.answeredCount(), 1);
    return offer;
  };
  const Offer first = printMode(1, folder_.filePath(QStringLiteral("first.pdf")));
  const Offer second = printMode(3, folder_.filePath(QStringLiteral("second.pdf")));
  EXPECT_TRUE(QFileInfo(first.file).fileName().startsWith(QStringLiteral("Лавиор-отчет-режим1-")))
      << first.file.toStdString();
  EXPECT_TRUE(QFileInfo(second.file).fileName().startsWith(QStringLiteral("Лавиор-отчет-режим3-")))
      << second.file.toStdString();
  EXPECT_EQ(QFileInfo(second.file).absolutePath(), QFileInfo(folder_.path()).absoluteFilePath());
  EXPECT_FALSE(first.copiesOffered);
  EXPECT_FALSE(second.copiesOffered);
  EXPECT_TRUE(QFile::exists(folder_.filePath(QStringLiteral("second.pdf"))));
}

TEST_F(ReportButtonTest, CancellingPrintsNothing) {
  ClickMode(5);
  ModalAnswerer answerer(QPrintDialog::staticMetaObject, CancelPrint);
  Click("RepButton");
  EXPECT_EQ(answerer.answeredCount(), 1);
  EXPECT_TRUE(QDir(folder_.path()).isEmpty());
  // The labels were filled all the same: mode 5 before its first calculation prints zeros.
  EXPECT_EQ(form2_.QuickRep1.Caption("QRRes"), QStringLiteral("0,0"));
}

}  // namespace
