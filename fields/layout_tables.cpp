#include "layout_tables.h"

namespace {

// Where each mode places its fields: mode, slot and screen top (client pixels), all at one left
// edge. Listed top to bottom per mode.
struct Placement {
  int mode;
  int slot;
  int screenTop;
};

constexpr int kFieldLeft = 416;

// clang-format off
constexpr Placement kPlacements[] = {
    {1, 1, 72}, {1, 3, 104}, {1, 4, 136}, {1, 6, 200},
    {2, 1, 72}, {2, 3, 104}, {2, 4, 136}, {2, 32, 200},
    {3, 1, 72}, {3, 3, 104}, {3, 4, 136}, {3, 7, 200},
    {4, 1, 72}, {4, 3, 104}, {4, 8, 136}, {4, 11, 168}, {4, 16, 200},
    {5, 17, 72}, {5, 18, 104}, {5, 19, 136}, {5, 20, 168}, {5, 21, 200}, {5, 23, 232}, {5, 24, 264}, {5, 27, 296},
};
// clang-format on

constexpr LayoutTable BuildLeft() {
  LayoutTable table{};
  for (const Placement& p : kPlacements) table[p.mode][p.slot] = kFieldLeft;
  return table;
}

constexpr LayoutTable BuildTop() {
  LayoutTable table{};
  for (const Placement& p : kPlacements) table[p.mode][p.slot] = p.screenTop - kPanelTopOrigin;
  return table;
}

}  // namespace

constinit const LayoutTable PanelLeft = BuildLeft();
constinit const LayoutTable PanelTop = BuildTop();
