#include "pipelist/list_print.h"

#include <algorithm>

#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>

#include "pipelist/list_totals.h"
#include "pipelist/pipe_list_model.h"
#include "report/print_outcome.h"

namespace {

constexpr double kMarginMm = 10.0;
constexpr double kTableFontPoints = 7.0;
constexpr double kTitleFontPoints = 12.0;
constexpr double kCellPaddingMm = 0.8;
constexpr int kHeaderLines = 2;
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

// Column widths from the widest text of each column, its header included; when they do not fit
// the sheet, the widest are cut down to one common width, so that numbers stay whole and long
// texts are shortened.
std::vector<double> ColumnWidths(const PipeListModel& model, const PrintedTable& table, const QFontMetricsF& metrics,
                                 const QFontMetricsF& headerMetrics, double padding, double available) {
  std::vector<double> widths;
  for (int column : table.columns) {
    double widest = headerMetrics.horizontalAdvance(model.headerData(column, Qt::Horizontal).toString());
    for (int row : table.rows) {
      widest = std::max(widest, metrics.horizontalAdvance(QString::fromStdString(model.CellText(row, column))));
    }
    widths.push_back(widest + 3 * padding);  // a padding's slack against rounding to whole pixels
  }
  double sum = 0;
  for (double width : widths) sum += width;
  if (sum <= available || widths.empty()) return widths;
  std::vector<double> sorted = widths;
  std::sort(sorted.begin(), sorted.end());
  // The common width c for which the narrow columns as they are and the rest at c fill the sheet.
  double narrow = 0;
  double cap = available / static_cast<double>(sorted.size());
  for (std::size_t i = 0; i < sorted.size(); ++i) {
    const double rest = static_cast<double>(sorted.size() - i);
    const double candidate = (available - narrow) / rest;
    if (candidate <= sorted[i]) {
      cap = candidate;
      break;
    }
    narrow += sorted[i];
  }
  for (double& width : widths) width = std::min(width, cap);
  return widths;
}

void DrawCell(QPainter& painter, const QRectF& cell, const QString& text, double padding, int flags) {
  painter.drawRect(cell);
  const QRectF inside = cell.adjusted(padding, 0, -padding, 0);
  const QString shown = flags & Qt::TextWordWrap
                            ? text
                            : painter.fontMetrics().elidedText(text, Qt::ElideRight, static_cast<int>(inside.width()));
  painter.drawText(inside, flags, shown);
}

}  // namespace

bool PrintList(QPrinter& printer, const PipeListModel& model, const PrintedTable& table, const TitleBlock& title,
               QString* error) {
  printer.setFullPage(true);
  printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape,
                                    QMarginsF(kMarginMm, kMarginMm, kMarginMm, kMarginMm), QPageLayout::Millimeter));
  QFont tableFont(QStringLiteral("DejaVu Sans"));
  tableFont.setPointSizeF(kTableFontPoints);
  QFont titleFont(tableFont);
  titleFont.setPointSizeF(kTitleFontPoints);
  titleFont.setBold(true);
  QFont headerFont(tableFont);
  headerFont.setBold(true);
  const QFontMetricsF metrics(tableFont, &printer);
  const QFontMetricsF titleMetrics(titleFont, &printer);

  SheetGeometry sheet;
  sheet.area = printer.pageLayout().paintRectPixels(printer.resolution());
  sheet.mm = printer.resolution() / 25.4;
  const double padding = kCellPaddingMm * sheet.mm;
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
  sheet.widths = ColumnWidths(model, table, metrics, QFontMetricsF(headerFont, &printer), padding, sheet.area.width());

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
      DrawCell(painter, cell, model.headerData(table.columns[c], Qt::Horizontal).toString(), padding,
               Qt::AlignCenter | Qt::TextWrapAnywhere | Qt::TextWordWrap);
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
