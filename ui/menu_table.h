#pragma once

#include <array>

#include "ui/control_rect.h"

// What a click on a menu item does.
enum class MenuCommand { ShowPage, OpenHelp, EndProgram };

// One item of the menu on the left: a label with its indicator lamp to its left.
struct MenuItemRow {
  int item;  // the item's number, as HoverItem holds it
  const char* labelName;
  ControlRect label;
  const char* caption;  // exact, trailing blanks included
  const char* lampName;
  int lampLeft;
  int lampTop;
  bool shownFromStart;  // else shown when the title screen ends
  MenuCommand command;
  int page;              // the information page (1..3) of a ShowPage item, else 0
  const char* shortcut;  // the key that clicks the item, as QKeySequence reads it
};

inline constexpr int kMenuItemCount = 5;
inline constexpr int kMenuLabelHeight = 27;
inline constexpr int kLampSide = 17;

// Indexed by item number - 1.
extern const std::array<MenuItemRow, kMenuItemCount> MenuTable;
