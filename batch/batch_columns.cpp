#include "batch_columns.h"

#include <algorithm>
#include <iterator>
#include <vector>

#include "fields/field_table.h"

namespace {

// The mode, the four option flags and the design settings are the batch file's own; every other
// column types into the field that the field table names it for.
std::vector<BatchColumn> MakeColumns() {
  std::vector<BatchColumn> columns = {
      {"mode", "режим", ColumnKind::Mode, 0, ModeOption::Object},
      {"pipe", "труба", ColumnKind::Flag, 0, ModeOption::Object},
      {"indoor", "в_помещении", ColumnKind::Flag, 0, ModeOption::Location},
      {"metal", "металл", ColumnKind::Flag, 0, ModeOption::Covering},
      {"long_service", "свыше_5000ч", ColumnKind::Flag, 0, ModeOption::Hours},
  };
  for (const FieldRow& field : FieldTable) {
    if (field.batchColumn.english != nullptr) {
      columns.push_back(
          {field.batchColumn.english, field.batchColumn.russian, ColumnKind::Field, field.slot});
    }
  }
  const BatchColumn design[] = {
      {"norms", "нормы", ColumnKind::NormBase},
      {"k_supports", "k_опор", ColumnKind::DesignNumber, 0, ModeOption::Object, DesignNumber::SupportFactor},
      {"k_region", "k_района", ColumnKind::DesignNumber, 0, ModeOption::Object, DesignNumber::RegionFactor},
      {"alpha", "альфа", ColumnKind::DesignNumber, 0, ModeOption::Object, DesignNumber::OuterAlpha},
      {"kc", "k_уплотнения", ColumnKind::DesignNumber, 0, ModeOption::Object, DesignNumber::Compaction},
      {"stock_mm", "толщины_мм", ColumnKind::StockList},
      {"equal_layers", "равные_слои", ColumnKind::EqualLayers},
      {"length_m", "длина_м", ColumnKind::DesignNumber, 0, ModeOption::Object, DesignNumber::PipeLength},
      {"area_m2", "площадь_м2", ColumnKind::DesignNumber, 0, ModeOption::Object, DesignNumber::SurfaceArea},
  };
  columns.insert(columns.end(), std::begin(design), std::end(design));
  return columns;
}

const std::vector<BatchColumn>& Columns() {
  static const std::vector<BatchColumn> columns = MakeColumns();
  return columns;
}

}  // namespace

std::span<const BatchColumn> BatchColumns() {
  return Columns();
}

const BatchColumn* FindBatchColumn(std::string_view name) {
  const std::vector<BatchColumn>& columns = Columns();
  const auto found =
      std::find_if(columns.begin(), columns.end(), [name](const BatchColumn& c) { return c.name == name; });
  return found == columns.end() ? nullptr : &*found;
}
