/*
 * Carries a list's design basis from the program's settings into a row's settings, into one line
 * of words, and into the cells of a list. BasisCellText gives the text of one cell and leaves it
 * blank where the value is built in, not set or not used in the mode. WriteBasisIntoCells relies
 * on those blanks to add only the columns that some row needs. IsDesignBasisColumn says which
 * columns take part, so a new basis column must be known to it and to BasisCellText.
 */
#include "pipelist/list_basis.h"

#include <algorithm>

#include "batch/batch_columns.h"
#include "engine/norm_documents.h"
#include "engine/product_order.h"

bool IsDesignBasisColumn(const BatchColumn& column) {
  switch (column.kind) {
    case ColumnKind::NormBase:
    case ColumnKind::StockList:
    case ColumnKind::EqualLayers: return true;
    case ColumnKind::DesignNumber:
      // Length and area belong to the row itself; any other design number counts as part of the
      // basis, including one added later.
      return column.design != DesignNumber::PipeLength && column.design != DesignNumber::SurfaceArea;
    default: return false;
  }
}

namespace {

std::string OptionalText(const std::optional<double>& value) {
  return value ? SettingNumberText(*value) : std::string();
}

bool IsBuiltInStock(const std::vector<double>& stock) {
  // The lengths are compared too, so a list that is only the beginning of the built-in one is not
  // taken for it. The order matters as well.
  return std::equal(stock.begin(), stock.end(), kDefaultStockThicknessesMm.begin(), kDefaultStockThicknessesMm.end());
}

}  // namespace

RowDesignSettings BasisOfSettings(const DesignSettings& settings) {
  RowDesignSettings basis;
  basis.base = settings.norms.base;
  basis.supportFactor = settings.norms.supportFactor;
  basis.regionFactor = settings.norms.regionFactor;
  basis.channelRegionFactor = settings.norms.channelRegionFactor;
  basis.outerAlpha = settings.norms.outerAlpha;
  basis.compaction = settings.compaction;
  // The built-in thicknesses are left as an empty list, which BasisLine and BasisCellText read as
  // "built in".
  if (!IsBuiltInStock(settings.stockThicknessesMm)) basis.stockMm = settings.stockThicknessesMm;
  basis.equalLayers = settings.equalLayers;
  basis.surfaceLimits = settings.surfaceLimits;
  return basis;
}

bool NamesDesignBasis(const BatchHeader& header) {
  return std::any_of(header.columns.begin(), header.columns.end(),
                     [](const HeaderColumn& column) { return column.input != nullptr && IsDesignBasisColumn(*column.input); });
}

std::string BasisLine(const RowDesignSettings& basis) {
  std::string line = std::string("Основа: ") + NormDocument(basis.base);
  // The factors are named only for SP 61. Those not set are left out, except the regional one,
  // which is then written as 1.
  if (basis.base == NormBase::Sp61) {
    if (basis.supportFactor) line += "; K опор " + SettingNumberText(*basis.supportFactor);
    if (basis.outerAlpha) line += "; α " + SettingNumberText(*basis.outerAlpha);
    line += "; K рег " + (basis.regionFactor ? SettingNumberText(*basis.regionFactor) : std::string("1"));
    if (basis.channelRegionFactor) line += "; K рег канала " + SettingNumberText(*basis.channelRegionFactor);
  }
  line += "; K_c " + SettingNumberText(basis.compaction);
  const std::vector<double> stock =
      basis.stockMm.empty() ? std::vector<double>(kDefaultStockThicknessesMm.begin(), kDefaultStockThicknessesMm.end())
                            : basis.stockMm;
  // An empty list was replaced above because front() needs an element. Only the ends are written,
  // so 40, 60, 80 reads "40…80"; this is a true range only for a list in ascending order.
  line += "; толщины " + SettingNumberText(stock.front());
  if (stock.size() > 1) line += "…" + SettingNumberText(stock.back());
  if (basis.equalLayers) line += "; слои одной толщины";
  // One changed limit is enough to write all four, in the order: indoors with a hot medium,
  // indoors, outdoors under metal, outdoors.
  if (basis.surfaceLimits != SurfaceLimits{}) {
    const SurfaceLimits& limits = basis.surfaceLimits;
    line += "; t пов. ≤ " + SettingNumberText(limits.indoorsHotMedium) + "/" + SettingNumberText(limits.indoors) +
            "/" + SettingNumberText(limits.outdoorsMetal) + "/" + SettingNumberText(limits.outdoors) + " °C";
  }
  return line;
}

std::string BasisCellText(const RowDesignSettings& basis, const BatchColumn& column, int mode) {
  switch (column.kind) {
    case ColumnKind::NormBase: return basis.base == NormBase::Sp61 ? "sp61" : "";
    case ColumnKind::StockList: return basis.stockMm.empty() ? "" : StockThicknessesText(basis.stockMm);
    case ColumnKind::EqualLayers: return basis.equalLayers ? "1" : "";
    case ColumnKind::DesignNumber:
      switch (column.design) {
        case DesignNumber::SupportFactor: return OptionalText(basis.supportFactor);
        case DesignNumber::OuterAlpha: return OptionalText(basis.outerAlpha);
        case DesignNumber::RegionFactor:
          // One column serves two factors. With a regional factor of 0.9 and none set for the
          // channel, a row of mode 1 gets 0.9 and a row of mode 5 stays blank.
          return OptionalText(mode == 5 ? basis.channelRegionFactor : basis.regionFactor);
        case DesignNumber::Compaction:
          return basis.compaction == kDefaultCompaction ? "" : SettingNumberText(basis.compaction);
        case DesignNumber::LimitIndoorsHot:
        case DesignNumber::LimitIndoors:
        case DesignNumber::LimitOutdoorsMetal:
        case DesignNumber::LimitOutdoors: {
          if (mode != 1 && mode != 3) return "";
          const double SurfaceLimits::*limit = SurfaceLimitOf(column.design);
          // The limit is compared with that of a default SurfaceLimits, so each limit is blank or
          // written independently of the other three.
          return basis.surfaceLimits.*limit == SurfaceLimits{}.*limit ? ""
                                                                     : SettingNumberText(basis.surfaceLimits.*limit);
        }
        default: return "";
      }
    default: return "";
  }
}

// Copies the list and fills its blank basis cells. `modes` needs an entry for each row, as it is
// read by row number. A header that cannot be read gives false after `written` is partly filled,
// so the result is for use only after true.
bool WriteBasisIntoCells(const InputRecord& headerRecord, const std::vector<InputRecord>& rows,
                         const std::vector<int>& modes, const RowDesignSettings& basis, ListWithBasis& written) {
  if (basis == kBuiltInDesign) return false;
  written.headerRecord = headerRecord;
  written.rows = rows;
  if (!ReadBatchHeader(written.headerRecord, "", written.header).Empty()) return false;
  for (const BatchColumn& column : BatchColumns()) {
    if (!IsDesignBasisColumn(column)) continue;
    // A column is skipped when no row gets a text from it: changed surface limits add nothing to a
    // list with rows of mode 2 only.
    const bool needed = std::any_of(modes.begin(), modes.end(),
                                    [&](int mode) { return !BasisCellText(basis, column, mode).empty(); });
    if (!needed) continue;
    std::size_t place = written.header.columns.size();
    for (std::size_t i = 0; i < written.header.columns.size(); ++i) {
      // Columns are matched by address, as a header column points at its entry in BatchColumns().
      if (written.header.columns[i].input == &column) place = i;
    }
    if (place == written.header.columns.size()) {
      written.headerRecord.cells.resize(place);  // trailing empty header cells go
      written.headerRecord.cells.push_back({column.name, false});
      // Short rows are padded so that the new cell lands under its caption. For place 6 a row of 4
      // cells grows to 6 here and to 7 below, and a row of 8 keeps its length.
      for (InputRecord& row : written.rows) row.cells.resize(std::max(row.cells.size(), place));
    }
    for (std::size_t r = 0; r < written.rows.size(); ++r) {
      std::vector<InputCell>& cells = written.rows[r].cells;
      if (cells.size() <= place) cells.resize(place + 1);
      // What the row already says wins over the basis; spaces and tabs alone count as blank.
      if (cells[place].text.find_first_not_of(" \t") != std::string::npos) continue;
      cells[place] = {BasisCellText(basis, column, modes[r]), false};
    }
    // The next column's place is the number of columns in the header, so the header is read again
    // to include the one just added.
    ReadBatchHeader(written.headerRecord, "", written.header);
  }
  return true;
}
