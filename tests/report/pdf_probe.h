#pragma once

#include <QString>
#include <QStringList>
#include <vector>

// What the poppler tools read from a PDF file, in millimetres from the page's top-left corner.
struct PdfWord {
  QString text;
  double leftMm;
  double topMm;
  double rightMm;
  double bottomMm;
  int page = 0;  // from 1
};

struct PdfInfo {
  int pages = 0;
  double widthMm = 0.0;
  double heightMm = 0.0;
};

struct PdfFont {
  QString name;  // without the subset prefix
  bool embedded = false;
};

// Each runs its tool; a tool that cannot run or fails is reported as a test failure.
std::vector<PdfWord> PdfWords(const QString& path);  // pdftotext -bbox
PdfInfo ReadPdfInfo(const QString& path);            // pdfinfo
std::vector<PdfFont> PdfFonts(const QString& path);  // pdffonts

// The word with that text nearest to the point (mm); nullptr if there is none.
const PdfWord* NearestWord(const std::vector<PdfWord>& words, const QString& text, double leftMm,
                           double topMm);
