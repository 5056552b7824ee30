/*
 * Tells by a column's kind whether a row of the mode reads it; a column that none of the rules
 * here concerns counts as read.
 */
#include "pipelist/column_use.h"

#include "fields/field_table.h"
#include "fields/mode_rules.h"

namespace {

bool OptionAsked(ModeOption option, int mode) {
  // The hours option has a rule of its own; the others need the mode to show them and not to fix
  // their value.
  if (option == ModeOption::Hours) return ShowsHoursOption(mode);
  return ShowsObjectOptions(mode) && !OptionIsFixed(option, mode);
}

}  // namespace

bool ColumnUsedByRow(const HeaderColumn& column, int mode, bool flatSurface) {
  if (column.input == nullptr || mode < 1 || mode > 5) return true;
  if (column.input->kind == ColumnKind::Field) {
    return OnScreen(mode, column.input->slot) && !(flatSurface && column.input->slot == slot::PipeDiameter);
  }
  if (column.input->kind == ColumnKind::Flag) return OptionAsked(column.input->option, mode);
  if (column.input->kind == ColumnKind::DesignNumber && SurfaceLimitOf(column.input->design) != nullptr) {
    // BasisCellText fills the surface limits for the same two modes, so the two conditions must
    // change together.
    return mode == 1 || mode == 3;
  }
  return true;
}
