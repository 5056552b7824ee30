#include "pipelist/list_print.h"

#include <algorithm>

#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QTextOption>

#include "pipelist/list_totals.h"
#include "pipelist/pipe_list_model.h"
#include "report/print_outcome.h"

namespace {

constexpr double kMarginMm = 10.0;
constexpr double kTableFontPoints = 7.0;
// A table too wide for the sheet at 7 pt is printed smaller, down to this, before a number is cut.
constexpr double kSmallestTableFontPoints = 4.5;
constexpr double kTitleFontPoints = 12.0;
constexpr double kCellPaddingMm = 0.8;
constexpr int kHeaderLines = 3;
const QColor kRefusedShade(255, 225, 225);
const QColor kHeaderShade(230, 230, 230);

void SetError(QString* error, const QString& text) {
  if (error != nullptr) *error = text;
}

// Everything measured once in the printer's pixels.
struct SheetGeometry {
  QRectF area;  // inside the margins
  double mm;    // pixels per millimetre
  double rowHeight;
  double headerHeight;
  double footHeight;
  double titleHeight;   // the title block, first sheet only
  double totalsHeight;  // the totals, after the last row
  std::vector<double> widths;
};

QStringList TitleLines(const TitleBlock& title) {
  QStringList lines;
  const auto add = [&lines](const char* label, const QString& value) {
    if (!value.trimmed().isEmpty()) lines << QString::fromUtf8(label) + value.trimmed();
  };
  add("Организация: ", title.organisation);
  add("Инженер: ", title.engineer);
  add("Проект: ", title.project);
  add("Дата: ", title.date.toString(QStringLiteral("dd.MM.yyyy")));
  return lines;
}

// Column widths from the widest text of each column, its header included. When they do not fit
// the sheet, the widest are cut down to one common width; but a column of numbers keeps the room
// of its widest number, as a number cut short would be read as another number, and a text its
// first letters. Empty when these alone do not fit; with keepWhole false, nothing is kept whole
// and the columns always fit.
std::vector<double> ColumnWidths(const PipeListModel& model, const PrintedTable& table, const QFontMetricsF& metrics,
                                 const QFontMetricsF& headerMetrics, double padding, double available,
                                 bool keepWhole) {
  std::vector<double> full;
  std::vector<double> least;
  const double shortText = metrics.horizontalAdvance(QStringLiteral("ММ…")) + 3 * padding;
  for (int column : table.columns) {
    double widestCell = 0;
    for (int row : table.rows) {
      widestCell = std::max(widestCell, metrics.horizontalAdvance(QString::fromStdString(model.CellText(row, column))));
    }
    const double header = headerMetrics.horizontalAdvance(model.headerData(column, Qt::Horizontal).toString());
    // A padding's slack against rounding to whole pixels.
    full.push_back(std::max(widestCell, header) + 3 * padding);
    // The model aligns a column of numbers to the right, every row alike.
    const bool numbers = !table.rows.empty() &&
                         (model.data(model.index(table.rows.front(), column), Qt::TextAlignmentRole).value<Qt::Alignment>() &
                          Qt::AlignRight) != 0;
    // A text keeps its first two letters at least: «вы…» and «не…» still tell a check apart.
    least.push_back(!keepWhole ? 0.0 : numbers ? widestCell + 3 * padding : std::min(full.back(), shortText));
  }
  double needed = 0;
  double kept = 0;
  for (std::size_t c = 0; c < full.size(); ++c) {
    needed += full[c];
    kept += least[c];
  }
  if (needed <= available || full.empty()) return full;
  if (kept > available) return {};
  // The common width: the largest for which the columns, each cut to it but not below its least
  // width, fill no more than the sheet.
  const auto filled = [&](double cap) {
    double sum = 0;
    for (std::size_t c = 0; c < full.size(); ++c) sum += std::max(least[c], std::min(full[c], cap));
    return sum;
  };
  double low = 0;
  double high = *std::max_element(full.begin(), full.end());
  for (int step = 0; step < 60; ++step) {
    const double middle = (low + high) * 0.5;
    (filled(middle) <= available ? low : high) = middle;
  }
  std::vector<double> widths;
  for (std::size_t c = 0; c < full.size(); ++c) widths.push_back(std::max(least[c], std::min(full[c], low)));
  return widths;
}

// A file name breaks between its words: a break is allowed after each "_".
QString BreakableName(QString name) {
  return name.replace(QLatin1Char('_'), QStringLiteral("_\u200B"));
}

void DrawCell(QPainter& painter, const QRectF& cell, const QString& text, double padding, int flags) {
  painter.drawRect(cell);
  const QRectF inside = cell.adjusted(padding, 0, -padding, 0);
  painter.drawText(inside, flags,
                   painter.fontMetrics().elidedText(text, Qt::ElideRight, static_cast<int>(inside.width())));
}

}  // namespace

bool PrintList(QPrinter& printer, const PipeListModel& model, const PrintedTable& table, const TitleBlock& title,
               QString* error) {
  printer.setFullPage(true);
  printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape,
                                    QMarginsF(kMarginMm, kMarginMm, kMarginMm, kMarginMm), QPageLayout::Millimeter));
  SheetGeometry sheet;
  sheet.area = printer.pageLayout().paintRectPixels(printer.resolution());
  sheet.mm = printer.resolution() / 25.4;
  const double padding = kCellPaddingMm * sheet.mm;

  // The table's size: the largest, in half points, at which every number prints whole; at the
  // smallest size a table still too wide has its numbers cut as well, so that it fits.
  QFont tableFont(QStringLiteral("DejaVu Sans"));
  QFont headerFont;
  for (double points = kTableFontPoints;; points -= 0.5) {
    tableFont.setPointSizeF(points);
    headerFont = tableFont;
    headerFont.setBold(true);
    const bool smallest = points - 0.5 < kSmallestTableFontPoints;
    sheet.widths = ColumnWidths(model, table, QFontMetricsF(tableFont, &printer), QFontMetricsF(headerFont, &printer),
                                padding, sheet.area.width(), !smallest);
    if (!sheet.widths.empty() || smallest) break;
  }
  QFont titleFont(tableFont);
  titleFont.setPointSizeF(kTitleFontPoints);
  titleFont.setBold(true);
  const QFontMetricsF metrics(tableFont, &printer);
  const QFontMetricsF titleMetrics(titleFont, &printer);
  sheet.rowHeight = metrics.lineSpacing() + 2 * padding;
  sheet.headerHeight = kHeaderLines * metrics.lineSpacing() + 2 * padding;
  sheet.footHeight = 2 * metrics.lineSpacing();
  const QStringList titleLines = TitleLines(title);
  sheet.titleHeight = titleMetrics.lineSpacing() * 2 + metrics.lineSpacing() * (titleLines.size() + 1);
  const std::vector<std::string> totals = TotalsLines(TotalsOf(model.States()));
  const QString hoursNote = QString::fromUtf8(kYearlyLossNote);
  // A long list orders many thicknesses: each line of the totals wraps within the sheet.
  const auto wrappedHeight = [&](const QString& text) {
    return metrics.boundingRect(QRectF(0, 0, sheet.area.width(), 1e6), Qt::AlignLeft | Qt::TextWordWrap, text).height();
  };
  std::vector<double> totalsHeights;
  for (const std::string& line : totals) totalsHeights.push_back(wrappedHeight(QString::fromStdString(line)));
  const double noteHeight = wrappedHeight(hoursNote);
  sheet.totalsHeight = metrics.lineSpacing() * 2 + noteHeight;
  for (const double height : totalsHeights) sheet.totalsHeight += height;

  // Which rows each sheet holds: the first gives room to the title block, the last to the totals.
  const double body = sheet.area.height() - sheet.footHeight - sheet.headerHeight;
  std::vector<std::pair<std::size_t, std::size_t>> sheets;  // [first, end) of table.rows
  std::size_t next = 0;
  do {
    const double room = body - (sheets.empty() ? sheet.titleHeight : 0.0);
    const auto fits = static_cast<std::size_t>(std::max(1.0, room / sheet.rowHeight));
    const std::size_t end = std::min(table.rows.size(), next + fits);
    sheets.emplace_back(next, end);
    next = end;
  } while (next < table.rows.size());
  {
    const auto [first, end] = sheets.back();
    const double used = static_cast<double>(end - first) * sheet.rowHeight + (sheets.size() == 1 ? sheet.titleHeight : 0.0);
    if (used + sheet.totalsHeight > body) sheets.emplace_back(end, end);
  }
  const int sheetCount = static_cast<int>(sheets.size());

  QPainter painter;
  if (!BeginPrint(painter, printer, error)) return false;
  painter.setPen(QPen(Qt::black, std::max(1.0, 0.1 * sheet.mm)));
  for (int index = 0; index < sheetCount; ++index) {
    if (index > 0 && !printer.newPage()) {
      painter.end();
      SetError(error, QStringLiteral("не удалось начать лист %1").arg(index + 1));
      return false;
    }
    double y = sheet.area.top();
    const double left = sheet.area.left();
    if (index == 0) {
      painter.setFont(titleFont);
      painter.drawText(QRectF(left, y, sheet.area.width(), titleMetrics.lineSpacing() * 2),
                       Qt::AlignLeft | Qt::AlignVCenter,
                       QStringLiteral("Ведомость тепловой изоляции — ") + title.listName);
      y += titleMetrics.lineSpacing() * 2;
      painter.setFont(tableFont);
      for (const QString& line : titleLines) {
        painter.drawText(QRectF(left, y, sheet.area.width(), metrics.lineSpacing()), Qt::AlignLeft, line);
        y += metrics.lineSpacing();
      }
      y += metrics.lineSpacing();
    }
    // The header row on every sheet.
    painter.setFont(headerFont);
    double x = left;
    for (std::size_t c = 0; c < table.columns.size(); ++c) {
      const QRectF cell(x, y, sheet.widths[c], sheet.headerHeight);
      painter.fillRect(cell, kHeaderShade);
      painter.drawRect(cell);
      QTextOption wrapping(Qt::AlignCenter);
      wrapping.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
      painter.drawText(cell.adjusted(padding, padding, -padding, -padding),
                       BreakableName(model.headerData(table.columns[c], Qt::Horizontal).toString()), wrapping);
      x += sheet.widths[c];
    }
    y += sheet.headerHeight;
    painter.setFont(tableFont);
    const auto [first, end] = sheets[static_cast<std::size_t>(index)];
    for (std::size_t r = first; r < end; ++r) {
      const int row = table.rows[r];
      x = left;
      const bool refused = model.States()[static_cast<std::size_t>(row)].Refused();
      for (std::size_t c = 0; c < table.columns.size(); ++c) {
        const QRectF cell(x, y, sheet.widths[c], sheet.rowHeight);
        if (refused) painter.fillRect(cell, kRefusedShade);
        const int column = table.columns[c];
        const auto alignment = model.data(model.index(row, column), Qt::TextAlignmentRole).value<Qt::Alignment>();
        DrawCell(painter, cell, QString::fromStdString(model.CellText(row, column)), padding,
                 static_cast<int>(alignment));
        x += sheet.widths[c];
      }
      y += sheet.rowHeight;
    }
    if (index + 1 == sheetCount) {
      y += metrics.lineSpacing();
      painter.setFont(headerFont);
      painter.drawText(QRectF(left, y, sheet.area.width(), metrics.lineSpacing()), Qt::AlignLeft,
                       QStringLiteral("Итого"));
      painter.setFont(tableFont);
      y += metrics.lineSpacing();
      for (std::size_t k = 0; k < totals.size(); ++k) {
        painter.drawText(QRectF(left, y, sheet.area.width(), totalsHeights[k]), Qt::AlignLeft | Qt::TextWordWrap,
                         QString::fromStdString(totals[k]));
        y += totalsHeights[k];
      }
      painter.drawText(QRectF(left, y, sheet.area.width(), noteHeight), Qt::AlignLeft | Qt::TextWordWrap, hoursNote);
    }
    const QRectF foot(left, sheet.area.bottom() - metrics.lineSpacing(), sheet.area.width(), metrics.lineSpacing());
    painter.drawText(foot, Qt::AlignLeft | Qt::AlignVCenter, title.listName);
    painter.drawText(foot, Qt::AlignRight | Qt::AlignVCenter,
                     QStringLiteral("Лист %1 из %2").arg(index + 1).arg(sheetCount));
  }
  return EndPrint(painter, printer, error);
}
