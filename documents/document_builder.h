#pragma once

#include <string>
#include <vector>

#include "documents/document_frame.h"
#include "documents/page_model.h"

class TextMetrics;

// A table of a document: its columns and rows as texts; the builder sizes and breaks it.
struct TableColumn {
  std::string caption;
  bool numeric = false;  // set to the right and never broken: a cut number reads as another number
  double formMm = 0;     // the width a form gives it (scaled to the sheet), or 0: from its contents
};

enum class RowKind {
  Plain,
  Refused,  // shaded: the row was not calculated
  Group,    // a heading inside the table, in bold
  Total     // in bold
};

struct TableRow {
  std::vector<std::string> cells;  // one per column; fewer leave the rest empty
  RowKind kind = RowKind::Plain;
};

struct DocumentTable {
  std::vector<TableColumn> columns;
  std::vector<TableRow> rows;
  double mostPoints = 7.5;   // the type's size where everything fits at it
  double leastPoints = 5.5;  // the smallest size before the columns go on in bands
};

struct TableBand;

// Builds a document sheet by sheet: paragraphs and tables flow down the body of each sheet and
// on to the next, a table repeating its header row. The frames and title blocks, which number
// the sheets, are drawn when the document is finished.
class DocumentBuilder {
 public:
  DocumentBuilder(SheetOrientation orientation, TitleBlockFields fields, TextMetrics& metrics);

  // A text across the body, broken into lines; spaceBefore is left above it unless it starts a
  // sheet, indent on its left.
  void Paragraph(const std::string& text, const TypeFace& face, double spaceBeforeMm = 0,
                 TextAlign align = TextAlign::Left, double indentMm = 0);
  // Starts a new sheet unless at least room is left on this one.
  void KeepRoom(double roomMm);
  void NewSheet();
  // The table on as many sheets as it takes. A table too wide for the sheet even at its least
  // size goes on in bands of whole columns, each band after the first led by the first column.
  void Table(const DocumentTable& table);

  TextMetrics& Metrics() { return metrics_; }

  DocumentPages Finish();

 private:
  RectMm Body() const;
  double RoomLeft() const { return Body().Bottom() - y_; }
  // One band's header and rows, the header again atop each further sheet.
  void TableBandRows(const DocumentTable& table, const TableBand& band, const TypeFace& face);

  SheetOrientation orientation_;
  TitleBlockFields fields_;
  TextMetrics& metrics_;
  DocumentPages pages_;
  double y_ = 0;  // where the next content starts on the last sheet
};

// The table's cells as a page shows them: every number whole, every text wrapped. Exposed for
// the tests of the sizing.
struct TableBand {
  std::vector<std::size_t> columns;
  std::vector<double> widthsMm;
};
struct TableSizing {
  TypeFace face;
  std::vector<TableBand> bands;
};
TableSizing SizeTable(const DocumentTable& table, double widthMm, TextMetrics& metrics);
