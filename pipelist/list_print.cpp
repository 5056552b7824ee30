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
#include "pipelist/print_columns.h"
#include "report/print_outcome.h"

namespace {

constexpr double kMarginMm = 10.0;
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
  double titleHeight;   // the title block, over the first rows
  double totalsHeight;  // the totals, after the last row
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

  const ColumnLayout layout = LayOutColumns(model, table, printer, padding, sheet.area.width());
  const QFont tableFont = PrintedTableFont(layout.points);
  const QFont headerFont = PrintedHeaderFont(layout.points);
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

  // Which rows each sheet holds: the first rows leave room for the title block, the last for the
  // totals. Every band of columns prints the same rows.
  const double body = sheet.area.height() - sheet.footHeight - sheet.headerHeight;
  std::vector<std::pair<std::size_t, std::size_t>> rowRanges;  // [first, end) of table.rows
  std::size_t next = 0;
  do {
    const double room = body - (rowRanges.empty() ? sheet.titleHeight : 0.0);
    const auto fits = static_cast<std::size_t>(std::max(1.0, room / sheet.rowHeight));
    const std::size_t end = std::min(table.rows.size(), next + fits);
    rowRanges.emplace_back(next, end);
    next = end;
  } while (next < table.rows.size());
  // The sheets, across the bands before down the rows; the totals go on a sheet of their own
  // when the last rows leave no room for them.
  struct Sheet {
    std::size_t rows;  // in rowRanges
    std::size_t band;  // in layout.bands
  };
  std::vector<Sheet> sheets;
  for (std::size_t r = 0; r < rowRanges.size(); ++r) {
    for (std::size_t b = 0; b < layout.bands.size(); ++b) sheets.push_back({r, b});
  }
  {
    const auto [first, end] = rowRanges.back();
    const double used =
        static_cast<double>(end - first) * sheet.rowHeight + (rowRanges.size() == 1 ? sheet.titleHeight : 0.0);
    if (used + sheet.totalsHeight > body) {
      rowRanges.emplace_back(end, end);
      sheets.push_back({rowRanges.size() - 1, layout.bands.size() - 1});
    }
  }
  const int sheetCount = static_cast<int>(sheets.size());
  // The foot names the list and, where the columns take several sheets, which of them it holds.
  const auto footNote = [&](std::size_t band) {
    if (layout.bands.size() < 2) return title.listName;
    const QString part = QStringLiteral("столбцы, часть %1 из %2").arg(band + 1).arg(layout.bands.size());
    return title.listName.isEmpty() ? part : title.listName + QStringLiteral(" — ") + part;
  };

  QPainter painter;
  if (!BeginPrint(painter, printer, error)) return false;
  painter.setPen(QPen(Qt::black, std::max(1.0, 0.1 * sheet.mm)));
  for (int index = 0; index < sheetCount; ++index) {
    if (index > 0 && !printer.newPage()) {
      painter.end();
      SetError(error, QStringLiteral("не удалось начать лист %1").arg(index + 1));
      return false;
    }
    const Sheet& at = sheets[static_cast<std::size_t>(index)];
    const ColumnBand& band = layout.bands[at.band];
    double y = sheet.area.top();
    const double left = sheet.area.left();
    if (at.rows == 0) {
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
    for (std::size_t c = 0; c < band.columns.size(); ++c) {
      const QRectF cell(x, y, band.widths[c], sheet.headerHeight);
      painter.fillRect(cell, kHeaderShade);
      painter.drawRect(cell);
      QTextOption wrapping(Qt::AlignCenter);
      wrapping.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
      painter.drawText(cell.adjusted(padding, padding, -padding, -padding),
                       BreakableName(model.headerData(band.columns[c], Qt::Horizontal).toString()), wrapping);
      x += band.widths[c];
    }
    y += sheet.headerHeight;
    painter.setFont(tableFont);
    const auto [first, end] = rowRanges[at.rows];
    for (std::size_t r = first; r < end; ++r) {
      const int row = table.rows[r];
      x = left;
      const bool refused = model.States()[static_cast<std::size_t>(row)].Refused();
      for (std::size_t c = 0; c < band.columns.size(); ++c) {
        const QRectF cell(x, y, band.widths[c], sheet.rowHeight);
        if (refused) painter.fillRect(cell, kRefusedShade);
        const int column = band.columns[c];
        const auto alignment = model.data(model.index(row, column), Qt::TextAlignmentRole).value<Qt::Alignment>();
        DrawCell(painter, cell, QString::fromStdString(model.CellText(row, column)), padding,
                 static_cast<int>(alignment));
        x += band.widths[c];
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
    painter.drawText(foot, Qt::AlignLeft | Qt::AlignVCenter, footNote(at.band));
    painter.drawText(foot, Qt::AlignRight | Qt::AlignVCenter,
                     QStringLiteral("Лист %1 из %2").arg(index + 1).arg(sheetCount));
  }
  return EndPrint(painter, printer, error);
}
