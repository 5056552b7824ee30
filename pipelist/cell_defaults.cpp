/*
 * Finds the text an empty cell is equal to, going by the column's kind: from the fields' initial
 * texts, from the initial inputs of the mode, or from the list's basis.
 */
#include "pipelist/cell_defaults.h"

#include "engine/product_order.h"
#include "fields/field_table.h"
#include "fields/input_slots.h"
#include "pipelist/list_basis.h"

std::string DefaultCellText(const BatchColumn& column, int mode, const RowDesignSettings& basis) {
  switch (column.kind) {
    case ColumnKind::Mode: return "";
    case ColumnKind::Field: return InitialFieldText(column.slot);
    case ColumnKind::Flag: {
      // The range is checked first, so InitialInputs is asked only about modes 1 to 5; a row of
      // unknown mode has no default flag.
      if (mode < 1 || mode > 5) return "";
      const int flag = InputOptionFlag(InitialInputs(mode), column.option);
      return flag < 0 ? "" : std::to_string(flag);
    }
    case ColumnKind::NormBase: return basis.base == NormBase::Sp61 ? "sp61" : "snip";
    // An empty stock list in the basis means the built-in thicknesses, and here they are written
    // out, where BasisCellText leaves the cell blank.
    case ColumnKind::StockList:
      return basis.stockMm.empty()
                 ? StockThicknessesText({kDefaultStockThicknessesMm.begin(), kDefaultStockThicknessesMm.end()})
                 : StockThicknessesText(basis.stockMm);
    case ColumnKind::EqualLayers: return basis.equalLayers ? "1" : "0";
    case ColumnKind::DesignNumber:
      switch (column.design) {
        case DesignNumber::Compaction: return SettingNumberText(basis.compaction);
        case DesignNumber::PipeLength:
        case DesignNumber::SurfaceArea: return "1";
        case DesignNumber::LimitIndoorsHot:
        case DesignNumber::LimitIndoors:
        case DesignNumber::LimitOutdoorsMetal:
        case DesignNumber::LimitOutdoors: return SettingNumberText(basis.surfaceLimits.*SurfaceLimitOf(column.design));
        // The remaining design numbers are optional in the basis, and one that is not set gives
        // "".
        default: return BasisCellText(basis, column, mode);
      }
  }
  return "";
}
