/*
 * Lays out the fixed parts of a sheet in millimetres: its size, frame, body and title block. The
 * blocks are tables of cells; DrawFrame picks a table by the sheet's number, DrawCell turns a cell
 * into rules and a text, and FittedText shrinks that text to the cell. BodyOf and DrawFrame take
 * the block's height from the same constants, so content stays clear of the block only if
 * firstSheet is true for the sheet later drawn as number 1. The count is printed too, so the
 * frames are drawn once the number of sheets is known.
 */
#include "documents/document_frame.h"

#include <algorithm>
#include <array>
#include <span>
#include <string_view>

#include "documents/text_metrics.h"

namespace {

// Taken off the left and the right of a cell, so one 10 mm wide leaves 8.8 mm for its text.
constexpr double kCellPaddingMm = 0.6;

// One cell of a title block, in mm from the block's top-left corner, with its fixed caption or
// the field it prints.
enum class BlockField { None, Code, Project, DocumentName, Organisation, Stage, Engineer, Date, Sheet, Sheets };

// A caption wins over the field. A cell with neither, a null caption and BlockField::None, is
// drawn as an empty box.
struct BlockCell {
  double x, y, width, height;
  const char* caption;  // printed as it is, or nullptr
  BlockField field;
  double points;  // the largest size the text is set at
  bool bold;
};

// The first sheet's block (185 × 40 mm): on the left the rows of changes and of the people who
// sign, on the right the code, the project, the document's name, stage, sheets and organisation.
constexpr std::array<BlockCell, 26> kFirstBlock = {{
    {0, 15, 7, 5, "Изм.", BlockField::None, 5.5, false},
    {7, 15, 10, 5, "Кол.уч.", BlockField::None, 5.5, false},
    {17, 15, 10, 5, "Лист", BlockField::None, 5.5, false},
    {27, 15, 10, 5, "№ док.", BlockField::None, 5.5, false},
    {37, 15, 15, 5, "Подп.", BlockField::None, 5.5, false},
    {52, 15, 10, 5, "Дата", BlockField::None, 5.5, false},
    {0, 20, 17, 5, "Разраб.", BlockField::None, 6, false},
    {17, 20, 20, 5, nullptr, BlockField::Engineer, 6.5, false},
    {52, 20, 10, 5, nullptr, BlockField::Date, 6, false},
    {0, 25, 17, 5, "Проверил", BlockField::None, 6, false},
    {0, 30, 17, 5, "Н. контр.", BlockField::None, 6, false},
    {0, 35, 17, 5, "Утв.", BlockField::None, 6, false},
    {17, 25, 20, 5, nullptr, BlockField::None, 6, false},
    {17, 30, 20, 5, nullptr, BlockField::None, 6, false},
    {17, 35, 20, 5, nullptr, BlockField::None, 6, false},
    {37, 20, 15, 20, nullptr, BlockField::None, 6, false},
    {52, 25, 10, 15, nullptr, BlockField::None, 6, false},
    {62, 0, 123, 10, nullptr, BlockField::Code, 12, true},
    {62, 10, 123, 10, nullptr, BlockField::Project, 8, false},
    {62, 20, 70, 20, nullptr, BlockField::DocumentName, 9, true},
    {132, 20, 15, 5, "Стадия", BlockField::None, 5.5, false},
    {147, 20, 15, 5, "Лист", BlockField::None, 5.5, false},
    {162, 20, 23, 5, "Листов", BlockField::None, 5.5, false},
    {132, 25, 15, 5, nullptr, BlockField::Stage, 7, false},
    {147, 25, 15, 5, nullptr, BlockField::Sheet, 7, false},
    {162, 25, 23, 5, nullptr, BlockField::Sheets, 7, false},
}};
// The organisation, under stage and sheets.
constexpr BlockCell kFirstBlockOrganisation = {132, 30, 53, 10, nullptr, BlockField::Organisation, 7, false};
// The rows of changes over the caption row, drawn as lines only.
constexpr std::array<double, 3> kChangeRowTops = {0, 5, 10};

// The following sheets' strip (185 × 15 mm).
constexpr std::array<BlockCell, 11> kNextBlock = {{
    {0, 10, 7, 5, "Изм.", BlockField::None, 5.5, false},
    {7, 10, 10, 5, "Кол.уч.", BlockField::None, 5.5, false},
    {17, 10, 10, 5, "Лист", BlockField::None, 5.5, false},
    {27, 10, 10, 5, "№ док.", BlockField::None, 5.5, false},
    {37, 10, 15, 5, "Подп.", BlockField::None, 5.5, false},
    {52, 10, 10, 5, "Дата", BlockField::None, 5.5, false},
    {62, 0, 103, 15, nullptr, BlockField::Code, 11, true},
    {165, 0, 10, 6, "Лист", BlockField::None, 5.5, false},
    {175, 0, 10, 6, "Листов", BlockField::None, 4.5, false},
    {165, 6, 10, 9, nullptr, BlockField::Sheet, 7, false},
    {175, 6, 10, 9, nullptr, BlockField::Sheets, 7, false},
}};

std::string FieldText(BlockField field, const TitleBlockFields& fields, int number, int count) {
  switch (field) {
    case BlockField::None: return {};
    case BlockField::Code: return fields.code;
    case BlockField::Project: return fields.project;
    case BlockField::DocumentName: return fields.documentName;
    case BlockField::Organisation: return fields.organisation;
    case BlockField::Stage: return fields.stage;
    case BlockField::Engineer: return fields.engineer;
    case BlockField::Date: return fields.date;
    case BlockField::Sheet: return std::to_string(number);
    case BlockField::Sheets: return std::to_string(count);
  }
  // Reached only by a value outside the enumeration. The switch has no default, so a compiler can
  // warn when a new field is not handled.
  return {};
}

// Removes the text's last UTF-8 character: its continuation bytes, then the byte that leads them.
void DropLastCharacter(std::string& text) {
  while (!text.empty() && (static_cast<unsigned char>(text.back()) & 0xC0) == 0x80) text.pop_back();
  // The last byte is now a lead byte or a plain ASCII character. «№» is E2 84 96: the loop takes
  // 96 and 84, this line E2.
  if (!text.empty()) text.pop_back();
}

// Adds the four edges as separate rules; neighbouring cells each add the edge they share.
void AddBox(DocumentSheet& sheet, const RectMm& box, bool thick) {
  sheet.rules.push_back({box.left, box.top, box.Right(), box.top, thick});
  sheet.rules.push_back({box.left, box.Bottom(), box.Right(), box.Bottom(), thick});
  sheet.rules.push_back({box.left, box.top, box.left, box.Bottom(), thick});
  sheet.rules.push_back({box.Right(), box.top, box.Right(), box.Bottom(), thick});
}

void DrawCell(DocumentSheet& sheet, const RectMm& block, const BlockCell& cell, const TitleBlockFields& fields,
              int number, int count, TextMetrics& metrics) {
  const RectMm box{block.left + cell.x, block.top + cell.y, cell.width, cell.height};
  // The box comes before the test for an empty text, so a field left empty still shows its cell.
  AddBox(sheet, box, false);
  const std::string text = cell.caption != nullptr ? std::string(cell.caption) : FieldText(cell.field, fields, number, count);
  if (text.empty()) return;
  const RectMm inside{box.left + kCellPaddingMm, box.top + 0.3, box.width - 2 * kCellPaddingMm, box.height - 0.6};
  // Names that may run long start at the left edge. Of the captions, only the two 6 mm high ones
  // in the following sheets' strip do so; the others are centred.
  const bool left = cell.field == BlockField::Engineer || cell.field == BlockField::Organisation ||
                    cell.field == BlockField::Project || (cell.caption != nullptr && cell.height > 5);
  sheet.texts.push_back(
      FittedText(inside, text, cell.points, 4.0, cell.bold, left ? TextAlign::Left : TextAlign::Centre, metrics));
  // FittedText leaves the vertical placing to its caller; this sets it on the text just added.
  sheet.texts.back().middle = true;
}

}  // namespace

DocumentSheet BlankSheet(SheetOrientation orientation) {
  DocumentSheet sheet;
  const bool landscape = orientation == SheetOrientation::Landscape;
  sheet.widthMm = landscape ? kA4LongMm : kA4ShortMm;
  sheet.heightMm = landscape ? kA4ShortMm : kA4LongMm;
  return sheet;
}

// A portrait sheet gives 210 - 20 - 5 = 185 mm by 297 - 10 = 287 mm, exactly the width of the
// title block. A landscape one gives 272 by 200 mm, and the block covers only its right part.
RectMm FrameOf(const DocumentSheet& sheet) {
  return {kBindingMarginMm, kOtherMarginMm, sheet.widthMm - kBindingMarginMm - kOtherMarginMm,
          sheet.heightMm - 2 * kOtherMarginMm};
}

// The block's height is taken off the full width, even on a landscape sheet where the block is
// narrower than the frame. In portrait the first body is 287 - 40 - 6 = 241 mm high and a
// following one 266 mm.
RectMm BodyOf(const DocumentSheet& sheet, bool firstSheet) {
  constexpr double kInsetMm = 3.0;
  const RectMm frame = FrameOf(sheet);
  const double block = firstSheet ? kFirstTitleBlockHeightMm : kNextTitleBlockHeightMm;
  return {frame.left + kInsetMm, frame.top + kInsetMm, frame.width - 2 * kInsetMm,
          frame.height - block - 2 * kInsetMm};
}

void DrawFrame(DocumentSheet& sheet, const TitleBlockFields& fields, int number, int count, TextMetrics& metrics) {
  const RectMm frame = FrameOf(sheet);
  AddBox(sheet, frame, true);
  const bool first = number == 1;
  const double height = first ? kFirstTitleBlockHeightMm : kNextTitleBlockHeightMm;
  // Set from the frame's bottom right corner: on a portrait first sheet the block starts at 205 -
  // 185 = 20 mm across and 292 - 40 = 252 mm down.
  const RectMm block{frame.Right() - kTitleBlockWidthMm, frame.Bottom() - height, kTitleBlockWidthMm, height};
  if (first) {
    for (const BlockCell& cell : kFirstBlock) DrawCell(sheet, block, cell, fields, number, count, metrics);
    DrawCell(sheet, block, kFirstBlockOrganisation, fields, number, count, metrics);
    for (const double top : kChangeRowTops) {
      // The first six cells of the table must stay the caption row: their x and width give the
      // columns of the empty rows above it. Putting another cell among them would misplace these
      // lines.
      for (const BlockCell& cell : std::span(kFirstBlock).first(6)) {
        AddBox(sheet, {block.left + cell.x, block.top + top, cell.width, 5}, false);
      }
    }
  } else {
    for (const BlockCell& cell : kNextBlock) DrawCell(sheet, block, cell, fields, number, count, metrics);
    // The strip's captions stand at 10 mm, not 15, so there are two empty rows above them instead
    // of three.
    for (const double top : {0.0, 5.0}) {
      for (const BlockCell& cell : std::span(kNextBlock).first(6)) {
        AddBox(sheet, {block.left + cell.x, block.top + top, cell.width, 5}, false);
      }
    }
  }
  // The thick outline runs over the outer edges of the thin cells, so the block's border shows
  // thick.
  AddBox(sheet, block, true);
}

// Wraps the text anew at each size, half a point smaller every time, and returns the first result
// whose lines fit the box's height. The least size ends the search whatever the text, by cutting
// it.
PageText FittedText(const RectMm& box, const std::string& text, double mostPoints, double leastPoints, bool bold,
                    TextAlign align, TextMetrics& metrics) {
  PageText fitted;
  fitted.box = box;
  fitted.align = align;
  for (double points = mostPoints;; points -= 0.5) {
    // The step may pass the least size, so the face is held at it: from 6.2 down to 5.5 the sizes
    // tried are 6.2, 5.7 and 5.5.
    fitted.face = {std::max(points, leastPoints), bold};
    fitted.lines = metrics.Wrap(text, fitted.face, box.width);
    const double height = metrics.LineHeightMm(fitted.face);
    // At least one line is allowed, even in a box lower than a line. The small addition keeps a
    // quotient that rounding left just under a whole number, such as 2 lines, from losing a line.
    const auto fit = static_cast<std::size_t>(std::max(1.0, box.height / height + 1e-9));
    if (fitted.lines.size() <= fit) return fitted;
    if (points <= leastPoints) {
      // There are more lines than fit here, so this only shortens the list, and as fit is at least
      // 1 there is a last line to end with the ellipsis.
      fitted.lines.resize(fit);
      std::string& last = fitted.lines.back();
      while (!last.empty() && metrics.WidthMm(last + "…", fitted.face) > box.width) DropLastCharacter(last);
      last += "…";
      return fitted;
    }
  }
}
