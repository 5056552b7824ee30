#include "batch_columns.h"

#include <algorithm>
#include <array>

namespace {

constexpr std::array<BatchColumn, 21> kColumns = {{
    {"mode", ColumnKind::Mode, 0, nullptr},
    {"pipe", ColumnKind::Flag, 0, &CalcEngine::IsPipe},
    {"indoor", ColumnKind::Flag, 0, &CalcEngine::Indoor},
    {"metal", ColumnKind::Flag, 0, &CalcEngine::MetalCover},
    {"long_service", ColumnKind::Flag, 0, &CalcEngine::LongService},
    {"air_temp", ColumnKind::Field, 1, nullptr},
    {"pipe_diameter_mm", ColumnKind::Field, 3, nullptr},
    {"coolant_temp", ColumnKind::Field, 4, nullptr},
    {"surface_temp", ColumnKind::Field, 7, nullptr},
    {"wall_mm", ColumnKind::Field, 8, nullptr},
    {"water_temp", ColumnKind::Field, 11, nullptr},
    {"stop_hours", ColumnKind::Field, 16, nullptr},
    {"ground_temp", ColumnKind::Field, 17, nullptr},
    {"ground_lambda", ColumnKind::Field, 18, nullptr},
    {"channel_depth", ColumnKind::Field, 19, nullptr},
    {"channel_height", ColumnKind::Field, 20, nullptr},
    {"channel_width", ColumnKind::Field, 21, nullptr},
    {"channel_pipe_mm", ColumnKind::Field, 23, nullptr},
    {"supply_temp", ColumnKind::Field, 24, nullptr},
    {"return_temp", ColumnKind::Field, 27, nullptr},
    {"humidity", ColumnKind::Field, 32, nullptr},
}};

}  // namespace

const BatchColumn* FindBatchColumn(std::string_view name) {
  const auto found =
      std::find_if(kColumns.begin(), kColumns.end(), [name](const BatchColumn& c) { return c.name == name; });
  return found == kColumns.end() ? nullptr : &*found;
}
