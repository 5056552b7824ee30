#include "pipelist/print_columns.h"

#include <algorithm>

#include <QFontMetricsF>

#include "pipelist/pipe_list_model.h"

namespace {

constexpr double kTableFontPoints = 7.0;
// A table too wide for the sheet at 7 pt is printed smaller, down to this, before it is split
// into bands of columns.
constexpr double kSmallestTableFontPoints = 4.5;

// What each column would take whole, and the least it may be given: a column of numbers keeps
// the room of its widest number, as a number cut short would be read as another number, and a
// text its first two letters («вы…» and «не…» still tell a check apart).
struct ColumnRoom {
  std::vector<double> full;
  std::vector<double> least;
};

ColumnRoom RoomOf(const PipeListModel& model, const PrintedTable& table, const QFontMetricsF& metrics,
                  const QFontMetricsF& headerMetrics, double padding) {
  ColumnRoom room;
  const double shortText = metrics.horizontalAdvance(QStringLiteral("ММ…")) + 3 * padding;
  for (int column : table.columns) {
    double widestCell = 0;
    for (int row : table.rows) {
      widestCell = std::max(widestCell, metrics.horizontalAdvance(QString::fromStdString(model.CellText(row, column))));
    }
    const double header = headerMetrics.horizontalAdvance(model.headerData(column, Qt::Horizontal).toString());
    // A padding's slack against rounding to whole pixels.
    room.full.push_back(std::max(widestCell, header) + 3 * padding);
    // The model aligns a column of numbers to the right, every row alike.
    const bool numbers = !table.rows.empty() &&
                         (model.data(model.index(table.rows.front(), column), Qt::TextAlignmentRole).value<Qt::Alignment>() &
                          Qt::AlignRight) != 0;
    room.least.push_back(numbers ? widestCell + 3 * padding : std::min(room.full.back(), shortText));
  }
  return room;
}

// The widths of columns that fit the sheet: each whole if they all fit so, otherwise the widest
// cut down to one common width, but none below its least. Empty when the least widths alone do
// not fit.
std::vector<double> Widths(const ColumnRoom& room, double available) {
  double needed = 0;
  double kept = 0;
  for (std::size_t c = 0; c < room.full.size(); ++c) {
    needed += room.full[c];
    kept += room.least[c];
  }
  if (needed <= available || room.full.empty()) return room.full;
  if (kept > available) return {};
  // The common width: the largest for which the columns, each cut to it but not below its least
  // width, fill no more than the sheet.
  const auto filled = [&](double cap) {
    double sum = 0;
    for (std::size_t c = 0; c < room.full.size(); ++c) sum += std::max(room.least[c], std::min(room.full[c], cap));
    return sum;
  };
  double low = 0;
  double high = *std::max_element(room.full.begin(), room.full.end());
  for (int step = 0; step < 60; ++step) {
    const double middle = (low + high) * 0.5;
    (filled(middle) <= available ? low : high) = middle;
  }
  std::vector<double> widths;
  for (std::size_t c = 0; c < room.full.size(); ++c) {
    widths.push_back(std::max(room.least[c], std::min(room.full[c], low)));
  }
  return widths;
}

ColumnRoom Picked(const ColumnRoom& room, const std::vector<std::size_t>& places) {
  ColumnRoom picked;
  for (std::size_t place : places) {
    picked.full.push_back(room.full[place]);
    picked.least.push_back(room.least[place]);
  }
  return picked;
}

// Bands of columns, each as many as fit a sheet whole, every band after the first led by the
// first column again: the table takes more sheets, so its texts too print whole. A column too
// wide for a sheet still gets a band, cut to the sheet.
std::vector<ColumnBand> Bands(const PrintedTable& table, const ColumnRoom& room, double available) {
  const auto width = [&](std::size_t place) { return std::min(room.full[place], available); };
  std::vector<ColumnBand> bands;
  std::size_t next = 0;
  while (next < table.columns.size()) {
    std::vector<std::size_t> places;
    double used = 0;
    if (!bands.empty()) {
      places.push_back(0);
      used = width(0);
    }
    // Each band takes at least one column of its own.
    for (std::size_t taken = 0; next < table.columns.size() && (taken == 0 || used + width(next) <= available);
         ++taken) {
      used += width(next);
      places.push_back(next++);
    }
    ColumnRoom picked = Picked(room, places);
    std::vector<double> widths = Widths(picked, available);
    if (widths.empty()) {
      // Only a band whose one column of its own is too wide for the sheet gets here: it is cut
      // to what is left.
      for (double& least : picked.least) least = 0;
      widths = Widths(picked, available);
    }
    ColumnBand band;
    for (std::size_t place : places) band.columns.push_back(table.columns[place]);
    band.widths = std::move(widths);
    bands.push_back(std::move(band));
  }
  return bands;
}

}  // namespace

QFont PrintedTableFont(double points) {
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPointSizeF(points);
  return font;
}

QFont PrintedHeaderFont(double points) {
  QFont font = PrintedTableFont(points);
  font.setBold(true);
  return font;
}

ColumnLayout LayOutColumns(const PipeListModel& model, const PrintedTable& table, const QPaintDevice& device,
                           double padding, double available) {
  const auto roomAt = [&](double points) {
    return RoomOf(model, table, QFontMetricsF(PrintedTableFont(points), &device),
                  QFontMetricsF(PrintedHeaderFont(points), &device), padding);
  };
  if (table.columns.empty()) return {kTableFontPoints, {ColumnBand()}};
  for (double points = kTableFontPoints; points >= kSmallestTableFontPoints; points -= 0.5) {
    std::vector<double> widths = Widths(roomAt(points), available);
    if (!widths.empty()) return {points, {{table.columns, std::move(widths)}}};
  }
  return {kTableFontPoints, Bands(table, roomAt(kTableFontPoints), available)};
}
