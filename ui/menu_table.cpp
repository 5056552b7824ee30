#include "ui/menu_table.h"

namespace {
constexpr int kLeft = 16;
constexpr int kHigh = kMenuLabelHeight;
}  // namespace

// Items 1, 2, 3 and 5 stand at the top, the exit item 4 at the bottom of the window. The labels
// are as wide as their captions in the window's menu type, trailing blanks included.
// clang-format off
const std::array<MenuItemRow, kMenuItemCount> MenuTable{{
  // item, label and its place, caption, lamp and its place, shown from the start, click, page, key
    {1, "Label1", {kLeft,  90, 349, kHigh}, "Общие сведения о материале",     "Image1", 14,  96, false, MenuCommand::ShowPage,   1, "Alt+6"},
    {2, "Label2", {kLeft, 125, 257, kHigh}, "Область применения",             "Image2", 14, 129, false, MenuCommand::ShowPage,   2, "Alt+7"},
    {3, "Label3", {kLeft, 160, 348, kHigh}, "Технические характеристики",     "Image3", 14, 163, false, MenuCommand::ShowPage,   3, "Alt+8"},
    {4, "Label4", {kLeft, 514, 250, kHigh}, "Завершение работы ",             "Image4", 14, 520, true,  MenuCommand::EndProgram, 0, "Ctrl+Q"},
    {5, "Label5", {kLeft, 195, 348, kHigh}, "Методические указания         ", "Image5", 14, 200, false, MenuCommand::OpenHelp,   0, "F1"},
}};
// clang-format on
