/*
 * Builds the table of input columns once and answers lookups in it. The mode and flags come first,
 * then the columns the field table names, then the design settings. A lookup knows only the
 * English name, so ReadBatchHeader folds and translates a heading before asking. The address of an
 * entry also serves as the column's identity: ReadBatchHeader finds a column given twice by
 * meeting the same pointer again.
 */
#include "batch_columns.h"

#include <algorithm>
#include <iterator>
#include <vector>

#include "fields/field_table.h"

namespace {

// The mode, the four option flags and the design settings are the batch file's own; every other
// column types into the field that the field table names it for.
std::vector<BatchColumn> MakeColumns() {
  // The initialisers go by position: after the kind come the slot, the option and the design
  // setting. The 0 in the flag rows only fills the slot's place so that the option can follow.
  std::vector<BatchColumn> columns = {
      {"mode", "режим", "Режим", "Режим расчета, 1–5", ColumnKind::Mode, 0, ModeOption::Object},
      {"pipe", "труба", "Труба", "Объект: труба (1) или плоская поверхность (0)", ColumnKind::Flag, 0,
       ModeOption::Object},
      {"indoor", "в_помещении", "В помещении", "Расположение: в помещении (1) или на открытом воздухе (0)",
       ColumnKind::Flag, 0, ModeOption::Location},
      {"metal", "металл", "Покрытие металл.", "Покровный слой: металлический (1) или неметаллический (0)",
       ColumnKind::Flag, 0, ModeOption::Covering},
      {"long_service", "свыше_5000ч", "Свыше 5000 ч",
       "Работа в год: свыше 5000 ч (1) или не более 5000 ч (0)", ColumnKind::Flag, 0, ModeOption::Hours},
  };
  for (const FieldRow& field : FieldTable) {
    // A field without an English batch name gets no column, so a list cannot set it. The entry
    // stores pointers to the field table's strings and not copies, so those strings must last as
    // long as this table.
    if (field.batchColumn.english != nullptr) {
      columns.push_back({field.batchColumn.english, field.batchColumn.russian, field.batchColumn.caption,
                         field.batchColumn.description, ColumnKind::Field, field.slot});
    }
  }
  // A row that ends at its kind takes the defaults: slot 0, ModeOption::Object and
  // DesignNumber::None. The number rows write out 0 and Object only to reach the last member, and
  // neither value means anything for them.
  const BatchColumn design[] = {
      {"norms", "нормы", "Нормы", "Нормативная база: snip — СНиП 2.04.14-88, sp61 — СП 61.13330.2012",
       ColumnKind::NormBase},
      {"k_supports", "k_опор", "K опор", "Коэффициент потерь через опоры K (СП 61)", ColumnKind::DesignNumber,
       0, ModeOption::Object, DesignNumber::SupportFactor},
      {"k_region", "k_района", "K рег", "Коэффициент района строительства K рег (СП 61)",
       ColumnKind::DesignNumber, 0, ModeOption::Object, DesignNumber::RegionFactor},
      {"alpha", "альфа", "α, Вт/(м²·К)", "Коэффициент теплоотдачи наружной поверхности α, Вт/(м²·К)",
       ColumnKind::DesignNumber, 0, ModeOption::Object, DesignNumber::OuterAlpha},
      {"kc", "k_уплотнения", "K упл.", "Коэффициент уплотнения изделия K c", ColumnKind::DesignNumber, 0,
       ModeOption::Object, DesignNumber::Compaction},
      {"stock_mm", "толщины_мм", "Толщины изделия, мм", "Толщины изделия к заказу, мм, через пробел",
       ColumnKind::StockList},
      {"equal_layers", "равные_слои", "Равные слои", "Все слои одной толщины изделия (1)",
       ColumnKind::EqualLayers},
      {"t_limit_indoor_hot", "t_доп_помещ_выше100", "t пов. доп., помещ., >100 °C",
       "Допустимая температура поверхности изоляции в помещении при среде выше 100 °C, °C",
       ColumnKind::DesignNumber, 0, ModeOption::Object, DesignNumber::LimitIndoorsHot},
      {"t_limit_indoor", "t_доп_помещ", "t пов. доп., помещ., °C",
       "Допустимая температура поверхности изоляции в помещении при среде до 100 °C, °C",
       ColumnKind::DesignNumber, 0, ModeOption::Object, DesignNumber::LimitIndoors},
      {"t_limit_outdoor_metal", "t_доп_возд_металл", "t пов. доп., возд., металл, °C",
       "Допустимая температура поверхности изоляции на воздухе под металлическим покрытием, °C",
       ColumnKind::DesignNumber, 0, ModeOption::Object, DesignNumber::LimitOutdoorsMetal},
      {"t_limit_outdoor", "t_доп_возд", "t пов. доп., возд., °C",
       "Допустимая температура поверхности изоляции на воздухе под иным покрытием, °C",
       ColumnKind::DesignNumber, 0, ModeOption::Object, DesignNumber::LimitOutdoors},
      {"length_m", "длина_м", "Длина, м", "Длина участка трубопровода, м", ColumnKind::DesignNumber, 0,
       ModeOption::Object, DesignNumber::PipeLength},
      {"area_m2", "площадь_м2", "Площадь, м²", "Площадь плоской поверхности, м²", ColumnKind::DesignNumber, 0,
       ModeOption::Object, DesignNumber::SurfaceArea},
  };
  columns.insert(columns.end(), std::begin(design), std::end(design));
  return columns;
}

const std::vector<BatchColumn>& Columns() {
  // Built at the first call and never changed afterwards, which keeps the handed-out pointers and
  // spans valid. Adding a column later could move the entries and break both.
  static const std::vector<BatchColumn> columns = MakeColumns();
  return columns;
}

}  // namespace

std::span<const BatchColumn> BatchColumns() {
  return Columns();
}

// Turns an enumerator into a place in kSurfaceLimitMembers by its distance from LimitIndoorsHot,
// which is place 0; LimitOutdoors is place 3. SupportFactor gives -4 and PipeLength gives 4, both
// outside the four limits, so they yield nullptr. The enumerators of the limits must stay adjacent
// and in the array's order, or a cell would set the wrong limit.
double SurfaceLimits::*SurfaceLimitOf(DesignNumber which) {
  const auto first = static_cast<int>(DesignNumber::LimitIndoorsHot);
  // Subtracting as signed int lets enumerators before the first limit come out negative, where the
  // test below catches them.
  const int place = static_cast<int>(which) - first;
  if (place < 0 || place >= static_cast<int>(kSurfaceLimitMembers.size())) return nullptr;
  return kSurfaceLimitMembers[static_cast<std::size_t>(place)];
}

const BatchColumn* FindBatchColumn(std::string_view name) {
  const std::vector<BatchColumn>& columns = Columns();
  const auto found =
      std::find_if(columns.begin(), columns.end(), [name](const BatchColumn& c) { return c.name == name; });
  return found == columns.end() ? nullptr : &*found;
}
