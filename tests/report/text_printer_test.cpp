// Plain text on A4 sheets: a long text takes more sheets, each marked at its foot with the
// caption and its number; no line is lost or split, no sheet is left without text; a file that
// cannot be written is a failure with its reason.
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

const QString kCaption = QStringLiteral("Лавиор, ход расчета, режим 5, 16.12.2026");

QStringList WordsOf(const QString& path) {
  QStringList texts;
  for (const PdfWord& word : PdfWords(path)) texts << word.text;
  return texts;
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

TEST_F(TextPrinting, AShortTextIsOneA4SheetMarkedWithItsCaptionAndNumber) {
  QPrinter printer(QPrinter::HighResolution);
  const QString path = Pdf("short.pdf");
  ToPdf(printer, path);
  QString error;
  ASSERT_TRUE(PrintPlainText(printer, QStringLiteral("Ход расчета\nТолщина тепловой изоляции = 93,7 мм"),
                             TextFont(), kCaption, &error))
      << error.toStdString();
  const PdfInfo info = ReadPdfInfo(path);
  EXPECT_EQ(info.pages, 1);
  EXPECT_NEAR(info.widthMm, 210.0, 1.0);
  EXPECT_NEAR(info.heightMm, 297.0, 1.0);
  const auto words = PdfWords(path);
  const PdfWord* heading = NearestWord(words, QStringLiteral("Ход"), 0, 0);
  ASSERT_NE(heading, nullptr);
  EXPECT_NEAR(heading->leftMm, 25.0, 1.5);  // the report's left margin
  const PdfWord* number = NearestWord(words, QStringLiteral("из"), 200, 297);
  ASSERT_NE(number, nullptr);
  EXPECT_GT(number->topMm, 260.0) << "at the sheet's foot";
  const QString all = WordsOf(path).join(QLatin1Char(' '));
  EXPECT_TRUE(all.contains(QStringLiteral("1 из 1"))) << all.toStdString();
  EXPECT_TRUE(all.contains(kCaption)) << all.toStdString();
}

TEST_F(TextPrinting, ALongTextTakesNumberedSheetsAndKeepsEveryLine) {
  // 10 pt lines on 277 mm of sheet: about 60 a sheet, so 150 lines take three sheets.
  constexpr int kLines = 150;
  QPrinter printer(QPrinter::HighResolution);
  const QString path = Pdf("long.pdf");
  ToPdf(printer, path);
  QString error;
  ASSERT_TRUE(PrintPlainText(printer, NumberedLines(kLines), TextFont(), kCaption, &error))
      << error.toStdString();

  const int pages = ReadPdfInfo(path).pages;
  EXPECT_GE(pages, 2);
  const QStringList texts = WordsOf(path);
  for (int i = 1; i <= kLines; ++i) {
    EXPECT_EQ(texts.count(QStringLiteral("строка-%1").arg(i)), 1) << i;  // none lost, none twice
  }
  EXPECT_TRUE(texts.join(QLatin1Char(' ')).contains(QStringLiteral("%1 из %1").arg(pages)));
  EXPECT_EQ(texts.count(QStringLiteral("режим")), pages) << "the caption on every sheet";
}

// Blank lines at the end of a text lie past its last sheet: they must not add a sheet that
// carries nothing but its number. The lines fill just over one sheet, so that the blank ones
// run onto the next.
TEST_F(TextPrinting, BlankLinesAtTheEndAddNoSheet) {
  constexpr int kLines = 62;
  struct Ending {
    const char* name;
    QString tail;
  };
  const Ending endings[] = {{"one line break", QStringLiteral("\n")},
                            {"many empty lines", QString(70, QLatin1Char('\n'))},
                            {"lines of blanks", QStringLiteral("\n   \n \n").repeated(30)}};
  QString error;
  QPrinter reference(QPrinter::HighResolution);
  ToPdf(reference, Pdf("reference.pdf"));
  ASSERT_TRUE(PrintPlainText(reference, NumberedLines(kLines), TextFont(), kCaption, &error))
      << error.toStdString();
  const int pages = ReadPdfInfo(Pdf("reference.pdf")).pages;
  for (const Ending& ending : endings) {
    SCOPED_TRACE(ending.name);
    QPrinter printer(QPrinter::HighResolution);
    ToPdf(printer, Pdf("ending.pdf"));
    ASSERT_TRUE(PrintPlainText(printer, NumberedLines(kLines) + ending.tail, TextFont(), kCaption, &error));
    EXPECT_EQ(ReadPdfInfo(Pdf("ending.pdf")).pages, pages);
    EXPECT_TRUE(
        WordsOf(Pdf("ending.pdf")).join(QLatin1Char(' ')).contains(QStringLiteral("%1 из %1").arg(pages)));
  }
}

TEST_F(TextPrinting, AFileThatCannotBeWrittenIsAFailureWithItsReason) {
  QPrinter printer(QPrinter::HighResolution);
  const QString path = Pdf("no-such-folder/record.pdf");
  ToPdf(printer, path);
  QString error;
  EXPECT_FALSE(PrintPlainText(printer, QStringLiteral("Ход расчета"), TextFont(), kCaption, &error));
  EXPECT_FALSE(QFileInfo::exists(path));
  EXPECT_TRUE(error.contains(path)) << error.toStdString();
}

}  // namespace
