#include "documents/document_builder.h"

#include <algorithm>
#include <numeric>

#include "documents/text_metrics.h"

namespace {

constexpr double kCellPaddingMm = 0.8;
constexpr double kCellPaddingTopMm = 0.5;
// A text column never asks for more than this share of the sheet as its least width: a cell that
// is one long run without blanks is broken rather than crowding out every other column.
constexpr double kMostLeastShare = 0.3;

const std::string& CellOf(const TableRow& row, std::size_t column) {
  static const std::string kEmpty;
  return column < row.cells.size() ? row.cells[column] : kEmpty;
}

TypeFace RowFace(const TypeFace& face, RowKind kind) {
  return {face.points, kind == RowKind::Group || kind == RowKind::Total};
}

// What each column takes whole, and the least it may be given at a size.
struct ColumnNeeds {
  std::vector<double> full;
  std::vector<double> least;
};

ColumnNeeds NeedsAt(const DocumentTable& table, const TypeFace& face, double widthMm, TextMetrics& metrics) {
  ColumnNeeds needs;
  const TypeFace header{face.points, true};
  for (std::size_t c = 0; c < table.columns.size(); ++c) {
    const TableColumn& column = table.columns[c];
    // A caption may take two lines: it asks for half its width, but no less than its widest word.
    double least = metrics.WidestWordMm(column.caption, header);
    double full = std::max(least, metrics.WidthMm(column.caption, header) / 2);
    for (const TableRow& row : table.rows) {
      const std::string& cell = CellOf(row, c);
      if (cell.empty()) continue;
      const TypeFace rowFace = RowFace(face, row.kind);
      const double whole = metrics.WidthMm(cell, rowFace);
      full = std::max(full, whole);
      least = std::max(least, column.numeric ? whole : std::min(metrics.WidestWordMm(cell, rowFace),
                                                                 widthMm * kMostLeastShare));
    }
    needs.full.push_back(full + 2 * kCellPaddingMm + 0.3);
    needs.least.push_back(least + 2 * kCellPaddingMm + 0.3);
  }
  return needs;
}

// Widths filling the room: each column whole when they all fit so (the room left shared in
// proportion); otherwise every column up to one common width, none below its least, the widest
// found by halving: short texts print whole before long ones are wrapped. Empty when the least
// widths alone do not fit.
std::vector<double> FillWidths(const ColumnNeeds& needs, const std::vector<std::size_t>& columns, double room) {
  double least = 0, full = 0, widest = 0;
  for (std::size_t c : columns) {
    least += needs.least[c];
    full += needs.full[c];
    widest = std::max(widest, needs.full[c]);
  }
  if (least > room + 1e-9) return {};
  std::vector<double> widths;
  if (full <= room) {
    for (std::size_t c : columns) widths.push_back(needs.full[c] + (room - full) * needs.full[c] / full);
    return widths;
  }
  const auto capped = [&](double cap, std::size_t c) { return std::max(needs.least[c], std::min(needs.full[c], cap)); };
  double low = 0, high = widest;
  for (int step = 0; step < 50; ++step) {
    const double middle = (low + high) / 2;
    double sum = 0;
    for (std::size_t c : columns) sum += capped(middle, c);
    (sum <= room ? low : high) = middle;
  }
  double sum = 0;
  for (std::size_t c : columns) sum += capped(low, c);
  // What halving leaves over goes to the columns held at the common width.
  std::size_t atCap = 0;
  for (std::size_t c : columns) atCap += needs.full[c] > low && needs.least[c] < low ? 1 : 0;
  for (std::size_t c : columns) {
    const bool held = needs.full[c] > low && needs.least[c] < low;
    widths.push_back(capped(low, c) + (held && atCap > 0 ? (room - sum) / static_cast<double>(atCap) : 0.0));
  }
  return widths;
}

// A form's widths scaled to the room; empty when a number would not fit its column.
std::vector<double> FormWidths(const DocumentTable& table, const ColumnNeeds& needs, double room) {
  double form = 0;
  for (const TableColumn& column : table.columns) form += column.formMm;
  std::vector<double> widths;
  for (std::size_t c = 0; c < table.columns.size(); ++c) {
    widths.push_back(table.columns[c].formMm * room / form);
    if (widths.back() + 1e-9 < needs.least[c]) return {};
  }
  return widths;
}

// Bands of columns at the least size, each as many columns as fit the sheet with their texts
// whole (a column wider than the sheet alone in its band, wrapped).
std::vector<TableBand> Bands(const ColumnNeeds& needs, double room) {
  std::vector<TableBand> bands;
  std::size_t next = 0;
  const std::size_t count = needs.least.size();
  const auto whole = [&](std::size_t c) { return std::min(needs.full[c], room); };
  while (next < count) {
    TableBand band;
    double used = 0;
    if (!bands.empty()) {
      band.columns.push_back(0);
      used = whole(0);
    }
    while (next < count && (band.columns.size() < (bands.empty() ? 1u : 2u) || used + whole(next) <= room)) {
      used += whole(next);
      band.columns.push_back(next++);
    }
    band.widthsMm = FillWidths(needs, band.columns, room);
    if (band.widthsMm.empty()) {
      // A column wider than the sheet alone: the band's columns share the sheet as they can.
      double least = 0;
      for (std::size_t c : band.columns) least += needs.least[c];
      for (std::size_t c : band.columns) band.widthsMm.push_back(room * needs.least[c] / least);
    }
    bands.push_back(std::move(band));
  }
  return bands;
}

void AddCellBox(DocumentSheet& sheet, const RectMm& box) {
  sheet.rules.push_back({box.left, box.top, box.Right(), box.top, false});
  sheet.rules.push_back({box.left, box.Bottom(), box.Right(), box.Bottom(), false});
  sheet.rules.push_back({box.left, box.top, box.left, box.Bottom(), false});
  sheet.rules.push_back({box.Right(), box.top, box.Right(), box.Bottom(), false});
}

// One row of a band, its cells wrapped, ready to be placed.
struct LaidRow {
  std::vector<std::vector<std::string>> cells;
  double height = 0;
  RowKind kind = RowKind::Plain;
  bool header = false;
};

LaidRow LayRow(const std::vector<std::string>& texts, const std::vector<const TableColumn*>& columns,
               const std::vector<double>& widths, const TypeFace& face, RowKind kind, bool header,
               TextMetrics& metrics) {
  LaidRow laid;
  laid.kind = kind;
  laid.header = header;
  std::size_t lines = 1;
  for (std::size_t c = 0; c < texts.size(); ++c) {
    const double inner = widths[c] - 2 * kCellPaddingMm;
    if (!header && columns[c]->numeric) {
      laid.cells.push_back({texts[c]});
    } else {
      laid.cells.push_back(texts[c].empty() ? std::vector<std::string>{} : metrics.Wrap(texts[c], face, inner));
    }
    lines = std::max(lines, laid.cells.back().size());
  }
  laid.height = static_cast<double>(lines) * metrics.LineHeightMm(face) + 2 * kCellPaddingTopMm;
  return laid;
}

// Puts a laid row with its top-left corner at (left, top): each cell's box, shade and text.
// bodyFace: the face of the table's body; a header row takes it bold.
void PlaceRow(DocumentSheet& sheet, const LaidRow& row, double left, double top, const std::vector<double>& widthsMm,
              const std::vector<const TableColumn*>& columns, const TypeFace& bodyFace) {
  double x = left;
  for (std::size_t c = 0; c < row.cells.size(); ++c) {
    const RectMm box{x, top, widthsMm[c], row.height};
    if (row.header) sheet.shades.push_back({box, Shade::Header});
    if (row.kind == RowKind::Refused) sheet.shades.push_back({box, Shade::Refused});
    AddCellBox(sheet, box);
    if (!row.cells[c].empty()) {
      PageText text;
      text.box = {box.left + kCellPaddingMm, box.top + kCellPaddingTopMm, box.width - 2 * kCellPaddingMm,
                  box.height - 2 * kCellPaddingTopMm};
      text.lines = row.cells[c];
      text.face = row.header ? TypeFace{bodyFace.points, true} : RowFace(bodyFace, row.kind);
      text.align = row.header ? TextAlign::Centre : columns[c]->numeric ? TextAlign::Right : TextAlign::Left;
      text.middle = row.header;
      sheet.texts.push_back(std::move(text));
    }
    x += widthsMm[c];
  }
}

// A row taller than the room a whole sheet has keeps the lines that fit, the last one ending in «…».
void CutToRoom(LaidRow& row, double roomMm, double lineHeight) {
  if (row.height <= roomMm) return;
  const auto most = static_cast<std::size_t>((roomMm - 2 * kCellPaddingTopMm) / lineHeight);
  for (std::vector<std::string>& lines : row.cells) {
    if (lines.size() > most) {
      lines.resize(most);
      lines.back() += "…";
    }
  }
  row.height = static_cast<double>(most) * lineHeight + 2 * kCellPaddingTopMm;
}

}  // namespace

TableSizing SizeTable(const DocumentTable& table, double widthMm, TextMetrics& metrics) {
  std::vector<std::size_t> all(table.columns.size());
  std::iota(all.begin(), all.end(), 0);
  const bool form = std::all_of(table.columns.begin(), table.columns.end(),
                                [](const TableColumn& column) { return column.formMm > 0; });
  for (double points = table.mostPoints; points >= table.leastPoints - 1e-9; points -= 0.5) {
    const TypeFace face{points, false};
    const ColumnNeeds needs = NeedsAt(table, face, widthMm, metrics);
    std::vector<double> widths = form ? FormWidths(table, needs, widthMm) : FillWidths(needs, all, widthMm);
    if (!widths.empty()) return {face, {{all, std::move(widths)}}};
  }
  const TypeFace face{table.leastPoints, false};
  return {face, Bands(NeedsAt(table, face, widthMm, metrics), widthMm)};
}

DocumentBuilder::DocumentBuilder(SheetOrientation orientation, TitleBlockFields fields, TextMetrics& metrics)
    : orientation_(orientation), fields_(std::move(fields)), metrics_(metrics) {
  NewSheet();
}

RectMm DocumentBuilder::Body() const { return BodyOf(pages_.sheets.back(), pages_.sheets.size() == 1); }

void DocumentBuilder::NewSheet() {
  pages_.sheets.push_back(BlankSheet(orientation_));
  y_ = Body().top;
}

void DocumentBuilder::KeepRoom(double roomMm) {
  if (RoomLeft() < roomMm) NewSheet();
}

void DocumentBuilder::Paragraph(const std::string& text, const TypeFace& face, double spaceBeforeMm,
                                TextAlign align, double indentMm) {
  const double lineHeight = metrics_.LineHeightMm(face);
  if (y_ > Body().top) y_ += spaceBeforeMm;
  std::vector<std::string> lines = metrics_.Wrap(text, face, Body().width - indentMm);
  std::size_t next = 0;
  while (next < lines.size()) {
    if (RoomLeft() < lineHeight) NewSheet();
    const RectMm body = Body();
    const auto fit = std::min(lines.size() - next, static_cast<std::size_t>(RoomLeft() / lineHeight));
    PageText piece;
    piece.box = {body.left + indentMm, y_, body.width - indentMm, static_cast<double>(fit) * lineHeight};
    piece.lines.assign(lines.begin() + static_cast<std::ptrdiff_t>(next),
                       lines.begin() + static_cast<std::ptrdiff_t>(next + fit));
    piece.face = face;
    piece.align = align;
    y_ += piece.box.height;
    pages_.sheets.back().texts.push_back(std::move(piece));
    next += fit;
  }
}

void DocumentBuilder::Table(const DocumentTable& table) {
  if (table.columns.empty()) return;
  const TableSizing sizing = SizeTable(table, Body().width, metrics_);
  for (std::size_t b = 0; b < sizing.bands.size(); ++b) {
    if (sizing.bands.size() > 1) {
      // Each band of columns on sheets of its own, saying which part it is.
      if (b > 0) NewSheet();
      Paragraph("Таблица: столбцы, часть " + std::to_string(b + 1) + " из " + std::to_string(sizing.bands.size()),
                {sizing.face.points, true});
    }
    TableBandRows(table, sizing.bands[b], sizing.face);
  }
}

void DocumentBuilder::TableBandRows(const DocumentTable& table, const TableBand& band, const TypeFace& face) {
  const double lineHeight = metrics_.LineHeightMm(face);
  std::vector<const TableColumn*> columns;
  std::vector<std::string> captions;
  for (std::size_t c : band.columns) {
    columns.push_back(&table.columns[c]);
    captions.push_back(table.columns[c].caption);
  }
  const LaidRow header =
      LayRow(captions, columns, band.widthsMm, {face.points, true}, RowKind::Plain, true, metrics_);
  const auto place = [&](const LaidRow& row) {
    PlaceRow(pages_.sheets.back(), row, Body().left, y_, band.widthsMm, columns, face);
    y_ += row.height;
  };
  if (RoomLeft() < header.height + lineHeight * 2) NewSheet();
  place(header);
  for (const TableRow& source : table.rows) {
    std::vector<std::string> texts;
    for (std::size_t c : band.columns) texts.push_back(CellOf(source, c));
    LaidRow row = LayRow(texts, columns, band.widthsMm, RowFace(face, source.kind), source.kind, false, metrics_);
    if (row.height > RoomLeft()) {
      NewSheet();
      place(header);
      CutToRoom(row, RoomLeft(), lineHeight);
    }
    place(row);
  }
}

DocumentPages DocumentBuilder::Finish() {
  const int count = static_cast<int>(pages_.sheets.size());
  for (int i = 0; i < count; ++i) DrawFrame(pages_.sheets[static_cast<std::size_t>(i)], fields_, i + 1, count, metrics_);
  return std::move(pages_);
}
