#pragma once

#include <string>
#include <vector>

// A printed document as data before it is paint: sheets of texts, rules and shaded boxes placed
// in millimetres from the sheet's top-left corner. Texts are already broken into the lines they
// print as, so a test reads exactly what the paper will show, and one painter draws every
// document the same way (document_painter.h).

struct RectMm {
  double left = 0;
  double top = 0;
  double width = 0;
  double height = 0;

  double Right() const { return left + width; }
  double Bottom() const { return top + height; }
  bool Contains(const RectMm& inner, double slack = 1e-6) const {
    return inner.left >= left - slack && inner.top >= top - slack && inner.Right() <= Right() + slack &&
           inner.Bottom() <= Bottom() + slack;
  }
};

// The type a text is set in: DejaVu Sans at a size, regular or bold.
struct TypeFace {
  double points = 8.0;
  bool bold = false;

  bool operator==(const TypeFace&) const = default;
};

enum class TextAlign { Left, Centre, Right };

struct PageText {
  RectMm box;                      // the room the lines are set in
  std::vector<std::string> lines;  // from the box's top, one line height apart
  TypeFace face;
  TextAlign align = TextAlign::Left;
  bool middle = false;  // the lines centred in the box's height, else from its top

  // The lines joined by blanks: the text as it was before it was broken.
  std::string Joined() const;
};

struct PageRule {
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // mm
  bool thick = false;                     // the frame's and the title block's outer lines
};

enum class Shade { Header, Refused };

struct PageShade {
  RectMm box;
  Shade shade = Shade::Header;
};

struct DocumentSheet {
  double widthMm = 210;
  double heightMm = 297;
  std::vector<PageShade> shades;
  std::vector<PageRule> rules;
  std::vector<PageText> texts;

  bool Landscape() const { return widthMm > heightMm; }
};

struct DocumentPages {
  std::vector<DocumentSheet> sheets;

  // Every text of every sheet, joined, one a line: what a reader of the paper finds.
  std::string AllText() const;
};
