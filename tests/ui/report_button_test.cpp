// The print button end to end: the report of the current mode through the real print dialog.
#include <QFile>
#include <QPrintDialog>
#include <QProcess>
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
