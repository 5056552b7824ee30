#include "ui/toggle_table.h"

// clang-format off
const std::array<ToggleRow, kToggleCount> ToggleTable{{
    // panel          place                 label       place inside panel  wrap   option, question
    {"Con_Panel",  {416, 368, 98, 40},  "Con_Lab",  {4, 1, 89, 35},  false, ModeOption::Object, "Объект",
     "Объект\nтруба", "Объект\nплоскость"},
    {"Stat_Pan",   {524, 368, 152, 57}, "Stat_Lab", {8, 1, 135, 54}, true,  ModeOption::Location, "Расположение",
     "Расположение\nв помещении", "Расположение\nна открытом воздухе"},
    {"Type_Panel", {685, 368, 98, 40},  "Type_Lab", {4, 1, 89, 35},  false, ModeOption::Covering, "Покрытие",
     "Покрытие\nметалл", "Покрытие\nнеметалл"},
    {"TimePan",    {517, 434, 164, 40}, "TimeLab",  {2, 1, 159, 35}, true,  ModeOption::Hours, "Число часов работы в год",
     "Число часов работы\nсвыше 5000 в год", "Число часов работы\nне более 5000 в год"},
}};
// clang-format on
