#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <QFont>
#include <QFontMetricsF>

#include "documents/page_model.h"

class QBuffer;
class QPdfWriter;

// Widths and heights of texts in millimetres, measured as the PDF painter will set them: on a
// PDF device at the resolution documents are painted at. Needs a QGuiApplication (the fonts).
class TextMetrics {
 public:
  TextMetrics();
  ~TextMetrics();
  TextMetrics(const TextMetrics&) = delete;
  TextMetrics& operator=(const TextMetrics&) = delete;

  double WidthMm(std::string_view text, const TypeFace& face);
  double LineHeightMm(const TypeFace& face);
  // The widest word (between blanks) of a text.
  double WidestWordMm(std::string_view text, const TypeFace& face);

  // The text broken into lines no wider than width: at blanks, and at line breaks it holds; a
  // word wider than the line alone is broken between characters, the last resort.
  std::vector<std::string> Wrap(std::string_view text, const TypeFace& face, double widthMm);

 private:
  QFontMetricsF& Metrics(const TypeFace& face);

  std::unique_ptr<QBuffer> buffer_;
  std::unique_ptr<QPdfWriter> device_;
  std::map<std::pair<double, bool>, QFontMetricsF> metrics_;
};

// The type documents are set in, at a size.
QFont DocumentFont(const TypeFace& face);

// The resolution documents are measured and painted at, dots per inch.
inline constexpr int kDocumentDpi = 600;
