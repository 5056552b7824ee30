#pragma once

#include <string>

#include "documents/page_model.h"

class TextMetrics;

// The frame every sheet of a design document is drawn in, on A4: 20 mm from the binding (left)
// edge, 5 mm from the others, nothing printed outside it; and the title block (основная
// надпись) in its bottom right corner, 185 mm wide: the full block on the first sheet, a strip
// on the following ones, each with «Лист» and «Листов».

// What the title block names; an empty field prints an empty cell.
struct TitleBlockFields {
  std::string code;          // шифр, the document's designation
  std::string project;       // the project and object
  std::string documentName;  // «Ведомость тепловой изоляции», ...
  std::string organisation;
  std::string stage;     // «П», «Р»
  std::string engineer;  // «Разраб.»
  std::string date;      // as the «Дата» cell takes it
};

enum class SheetOrientation { Portrait, Landscape };

inline constexpr double kA4ShortMm = 210.0;
inline constexpr double kA4LongMm = 297.0;
inline constexpr double kBindingMarginMm = 20.0;
inline constexpr double kOtherMarginMm = 5.0;
inline constexpr double kTitleBlockWidthMm = 185.0;
inline constexpr double kFirstTitleBlockHeightMm = 40.0;
inline constexpr double kNextTitleBlockHeightMm = 15.0;

// A blank sheet of that orientation.
DocumentSheet BlankSheet(SheetOrientation orientation);

// The frame: the sheet less its margins.
RectMm FrameOf(const DocumentSheet& sheet);

// Where a sheet's own content goes: inside the frame, above the title block.
RectMm BodyOf(const DocumentSheet& sheet, bool firstSheet);

// Draws the frame and the title block of sheet number (from 1) of count.
void DrawFrame(DocumentSheet& sheet, const TitleBlockFields& fields, int number, int count, TextMetrics& metrics);

// A text fitted into a box: at the largest size from most down to least at which its lines fit
// the box, centred or not; at the least size the lines that do not fit are left out and the last
// one kept ends with «…».
PageText FittedText(const RectMm& box, const std::string& text, double mostPoints, double leastPoints, bool bold,
                    TextAlign align, TextMetrics& metrics);
