/*
 * Runs the poppler command-line tools on a PDF and turns what they print into words, page data and
 * fonts that a test can compare. RunTool starts a tool and returns its output; PdfWords,
 * ReadPdfInfo and PdfFonts parse that text, and lengths in points become millimetres on the way.
 * After a failed tool the parser gets an empty text and goes on, with the test already marked as
 * failed. NearestWord runs nothing: it searches words read earlier.
 */
#include "pdf_probe.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <cmath>
#include <limits>

namespace {

// A point is 1/72 inch, so 595.276 pt comes out as 210.0 mm, the width of A4.
constexpr double kMillimetresPerPoint = 25.4 / 72.0;

QString RunTool(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.start(program, arguments);
  // The wait, at most 30 seconds, also returns false when the program could not start. The exit
  // code means something only after a normal exit, hence the order.
  if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit ||
      process.exitCode() != 0) {
    ADD_FAILURE() << program.toStdString() << " failed (poppler-utils must be installed): "
                  << process.readAllStandardError().toStdString();
    return {};
  }
  return QString::fromUtf8(process.readAllStandardOutput());
}

double Attribute(const QXmlStreamReader& xml, const char* name) {
  return xml.attributes().value(QLatin1String(name)).toDouble() * kMillimetresPerPoint;
}

}  // namespace

std::vector<PdfWord> PdfWords(const QString& path) {
  QXmlStreamReader xml(
      RunTool(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), path, QStringLiteral("-")}));
  std::vector<PdfWord> words;
  int page = 0;
  while (!xml.atEnd()) {
    if (xml.readNext() != QXmlStreamReader::StartElement) continue;
    if (xml.name() == QLatin1String("page")) ++page;
    if (xml.name() == QLatin1String("word")) {
      // The attributes are read first, because readElementText moves the reader on to the end tag.
      PdfWord word{
          {},  Attribute(xml, "xMin"), Attribute(xml, "yMin"), Attribute(xml, "xMax"), Attribute(xml, "yMax"),
          page};
      word.text = xml.readElementText();
      words.push_back(word);
    }
  }
  EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
  return words;
}

PdfInfo ReadPdfInfo(const QString& path) {
  const QString text = RunTool(QStringLiteral("pdfinfo"), {path});
  PdfInfo info;
  const QRegularExpressionMatch pages =
      QRegularExpression(QStringLiteral("^Pages:\\s+(\\d+)$"), QRegularExpression::MultilineOption)
          .match(text);
  if (pages.hasMatch()) info.pages = pages.captured(1).toInt();
  const QRegularExpressionMatch size =
      QRegularExpression(QStringLiteral("^Page size:\\s+([\\d.]+) x ([\\d.]+) pts"),
                         QRegularExpression::MultilineOption)
          .match(text);
  if (size.hasMatch()) {
    info.widthMm = size.captured(1).toDouble() * kMillimetresPerPoint;
    info.heightMm = size.captured(2).toDouble() * kMillimetresPerPoint;
  }
  return info;
}

std::vector<PdfFont> PdfFonts(const QString& path) {
  // name type encoding emb sub uni object-number generation; the type may hold spaces, so the
  // "emb" column is read from the end.
  const QStringList lines = RunTool(QStringLiteral("pdffonts"), {path}).split(QLatin1Char('\n'));
  std::vector<PdfFont> fonts;
  for (qsizetype i = 2; i < lines.size(); ++i) {
    const QStringList columns = lines[i].split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (columns.size() < 7) continue;
    QString name = columns.front();
    // Without a plus sign indexOf gives -1, and mid(0) keeps the whole name.
    name = name.mid(name.indexOf(QLatin1Char('+')) + 1);
    // With 9 columns, as for a type of two words, this reads index 4.
    fonts.push_back({name, columns[columns.size() - 5] == QLatin1String("yes")});
  }
  return fonts;
}

const PdfWord* NearestWord(const std::vector<PdfWord>& words, const QString& text, double leftMm,
                           double topMm) {
  // The result points into words, so it lasts only while that vector is left unchanged. Words of
  // every page compete, and of two equally near the first wins.
  const PdfWord* nearest = nullptr;
  double nearestDistance = std::numeric_limits<double>::infinity();
  for (const PdfWord& word : words) {
    if (word.text != text) continue;
    const double distance = std::hypot(word.leftMm - leftMm, word.topMm - topMm);
    if (distance < nearestDistance) {
      nearest = &word;
      nearestDistance = distance;
    }
  }
  return nearest;
}
