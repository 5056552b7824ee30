// Plain text on A4 sheets: a long text takes more sheets, numbered at their foot; no line is lost
// or split; a file that cannot be written is a failure with its reason.
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QFont>
#include <QPrinter>
#include <QTemporaryDir>

#include "pdf_probe.h"
#include "report/text_printer.h"

namespace {

QFont TextFont() {
  QFont font(QStringLiteral("Liberation Sans"));
  font.setPointSize(10);
  return font;
}

// Lines that say which they are: "строка-1" to "строка-<count>".
QString NumberedLines(int count) {
  QStringList lines;
  for (int i = 1; i <= count; ++i) lines << QStringLiteral("строка-%1").arg(i);
  return lines.join(QLatin1Char('\n'));
}

class TextPrinting : public ::testing::Test {
 protected:
  QString Pdf(const char* name) const { return folder_.filePath(QString::fromUtf8(name)); }
  static void ToPdf(QPrinter& printer, const QString& path) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
  }
  QTemporaryDir folder_;
};

TEST_F(TextPrinting, AShortTextIsOneUnnumberedA4Sheet) {
  QPrinter printer(QPrinter::HighResolution);
  const QString path = Pdf("short.pdf");
  ToPdf(printer, path);
  QString error;
  ASSERT_TRUE(PrintPlainText(printer, QStringLiteral("Ход расчета\nТолщина тепловой изоляции = 93,7 мм"),
                             TextFont(), &error))
      << error.toStdString();
  const PdfInfo info = ReadPdfInfo(path);
  EXPECT_EQ(info.pages, 1);
  EXPECT_NEAR(info.widthMm, 210.0, 1.0);
  EXPECT_NEAR(info.heightMm, 297.0, 1.0);
  const auto words = PdfWords(path);
  const PdfWord* heading = NearestWord(words, QStringLiteral("Ход"), 0, 0);
  ASSERT_NE(heading, nullptr);
  EXPECT_NEAR(heading->leftMm, 25.0, 1.5);  // the report's left margin
  EXPECT_EQ(NearestWord(words, QStringLiteral("из"), 200, 297), nullptr);
}

TEST_F(TextPrinting, ALongTextTakesNumberedSheetsAndKeepsEveryLine) {
  // 10 pt lines on 277 mm of sheet: about 60 a sheet, so 150 lines take three sheets.
  constexpr int kLines = 150;
  QPrinter printer(QPrinter::HighResolution);
  const QString path = Pdf("long.pdf");
  ToPdf(printer, path);
  QString error;
  ASSERT_TRUE(PrintPlainText(printer, NumberedLines(kLines), TextFont(), &error)) << error.toStdString();

  const int pages = ReadPdfInfo(path).pages;
  EXPECT_GE(pages, 2);
  QStringList texts;
  for (const PdfWord& word : PdfWords(path)) texts << word.text;
  for (int i = 1; i <= kLines; ++i) {
    EXPECT_EQ(texts.count(QStringLiteral("строка-%1").arg(i)), 1) << i;  // none lost, none twice
  }
  EXPECT_TRUE(texts.join(QLatin1Char(' ')).contains(QStringLiteral("%1 из %1").arg(pages)));
}

TEST_F(TextPrinting, AFileThatCannotBeWrittenIsAFailureWithItsReason) {
  QPrinter printer(QPrinter::HighResolution);
  const QString path = Pdf("no-such-folder/record.pdf");
  ToPdf(printer, path);
  QString error;
  EXPECT_FALSE(PrintPlainText(printer, QStringLiteral("Ход расчета"), TextFont(), &error));
  EXPECT_FALSE(QFileInfo::exists(path));
  EXPECT_TRUE(error.contains(path)) << error.toStdString();
}

}  // namespace
