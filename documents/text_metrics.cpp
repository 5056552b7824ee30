/*
 * Measures text in device dots and answers in millimetres. The constructor sets up a PDF writer on
 * a memory buffer, and Metrics makes font metrics for that device once per size and weight.
 * Widths, line heights and wrapping all go through these shared metrics. The cache is filled on
 * demand, so even a measuring call changes the object.
 */
#include "documents/text_metrics.h"

#include <algorithm>

#include <QBuffer>
#include <QPdfWriter>
#include <QRegularExpression>

namespace {

constexpr double kMmPerInch = 25.4;

QString Text(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

}  // namespace

QFont DocumentFont(const TypeFace& face) {
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPointSizeF(face.points);
  font.setBold(face.bold);
  font.setHintingPreference(QFont::PreferNoHinting);
  // Wrap adds up widths measured word by word, and kerning across a blank would make that sum
  // wrong.
  font.setKerning(false);
  return font;
}

TextMetrics::TextMetrics() : buffer_(std::make_unique<QBuffer>()) {
  buffer_->open(QIODevice::WriteOnly);
  device_ = std::make_unique<QPdfWriter>(buffer_.get());
  // Set before the first font metrics are made, since they take their scale from the device. At
  // 600 dots per inch, 300 dots are 12.7 mm.
  device_->setResolution(kDocumentDpi);
}

// Defined here, where QBuffer and QPdfWriter are complete types. Members go in reverse order, so
// the writer is destroyed before the buffer it writes to.
TextMetrics::~TextMetrics() = default;

QFontMetricsF& TextMetrics::Metrics(const TypeFace& face) {
  const auto key = std::make_pair(face.points, face.bold);
  auto found = metrics_.find(key);
  // References into a map survive later insertions, so Wrap can hold one throughout its run.
  if (found == metrics_.end()) found = metrics_.emplace(key, QFontMetricsF(DocumentFont(face), device_.get())).first;
  return found->second;
}

double TextMetrics::WidthMm(std::string_view text, const TypeFace& face) {
  return Metrics(face).horizontalAdvance(Text(text)) * kMmPerInch / kDocumentDpi;
}

double TextMetrics::LineHeightMm(const TypeFace& face) {
  return Metrics(face).lineSpacing() * kMmPerInch / kDocumentDpi;
}

double TextMetrics::WidestWordMm(std::string_view text, const TypeFace& face) {
  double widest = 0;
  const QString all = Text(text);
  for (const QString& word : all.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts)) {
    widest = std::max(widest, Metrics(face).horizontalAdvance(word));
  }
  return widest * kMmPerInch / kDocumentDpi;
}

std::vector<std::string> TextMetrics::Wrap(std::string_view text, const TypeFace& face, double widthMm) {
  QFontMetricsF& metrics = Metrics(face);
  // Compared in dots, so words need no conversion: 254 mm is 6000 dots.
  const double width = widthMm * kDocumentDpi / kMmPerInch;
  // Without kerning a line is as wide as its words and blanks: each word is measured once.
  const double blank = metrics.horizontalAdvance(QLatin1Char(' '));
  std::vector<std::string> lines;
  const QString all = Text(text);
  for (const QString& paragraph : all.split(QLatin1Char('\n'))) {
    QString line;
    double used = 0;
    for (const QString& word : paragraph.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
      const double wordWidth = metrics.horizontalAdvance(word);
      if (!line.isEmpty() && used + blank + wordWidth <= width) {
        line += QLatin1Char(' ') + word;
        used += blank + wordWidth;
        continue;
      }
      if (!line.isEmpty()) lines.push_back(line.toStdString());
      line = word;
      used = wordWidth;
      // A word wider than a whole line: as many characters as fit, then the rest.
      while (used > width && line.size() > 1) {
        // Starting at one character makes every turn shorten the line, so the loop ends even when
        // the width is less than one character.
        qsizetype fit = 1;
        while (fit < line.size() && metrics.horizontalAdvance(line.left(fit + 1)) <= width) ++fit;
        // A cut right after a high surrogate would part the two halves of one character, so the
        // cut moves back by one.
        if (line.at(fit - 1).isHighSurrogate() && fit > 1) --fit;
        lines.push_back(line.left(fit).toStdString());
        line = line.mid(fit);
        // The rest stays the current line, and the next words may still join it.
        used = metrics.horizontalAdvance(line);
      }
    }
    // Added even when empty, so an empty line in the text keeps its place and an empty text gives
    // one empty line.
    lines.push_back(line.toStdString());
  }
  return lines;
}
