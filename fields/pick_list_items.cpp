#include "fields/pick_list_items.h"

#include <cmath>
#include <string>
#include <utility>

#include "engine/tables.h"
#include "fields/mode_rules.h"

namespace {

// A table key in metres as the list shows it: whole millimetres.
std::string Millimetres(double metres) {
  return std::to_string(std::lround(metres * 1000.0));
}

// The items point into texts kept for the whole run.
template <std::size_t Count>
struct ItemTexts {
  std::array<std::string, Count> texts;
  std::array<const char*, Count> items{};

  void Set(std::size_t index, std::string text) {
    texts[index] = std::move(text);
    items[index] = texts[index].c_str();
  }
};

// The pipes of the norm tables, which the calculation of modes 1 to 4 can look up; the list
// ends with a single blank where the flat-surface row stands.
ItemTexts<kDiameterCount> PipeItems() {
  ItemTexts<kDiameterCount> list;
  std::size_t item = 0;
  for (int row = 1; row < NormOutdoorShort.rows && item + 1 < kDiameterCount; ++row) {
    const double diameter = NormOutdoorShort.At(row, 0);
    if (diameter <= kLargestNormPipe) list.Set(item++, Millimetres(diameter));
  }
  while (item < kDiameterCount) list.Set(item++, " ");
  return list;
}

// The pipes of the channel tables.
ItemTexts<kDiameterCount> ChannelItems() {
  ItemTexts<kDiameterCount> list;
  for (std::size_t item = 0; item < kDiameterCount; ++item)
    list.Set(item, Millimetres(ChannelNormUpTo5000.At(static_cast<int>(item) + 1, 0)));
  return list;
}

// The supply temperatures of the channel tables.
ItemTexts<kSupplyTemperatureCount> SupplyItems() {
  ItemTexts<kSupplyTemperatureCount> list;
  for (std::size_t item = 0; item < kSupplyTemperatureCount; ++item)
    list.Set(item, std::to_string(std::lround(ChannelNormUpTo5000.At(0, static_cast<int>(item) + 1))));
  return list;
}

const ItemTexts<kDiameterCount> kPipeItems = PipeItems();
const ItemTexts<kDiameterCount> kChannelItems = ChannelItems();
const ItemTexts<kSupplyTemperatureCount> kSupplyItems = SupplyItems();

}  // namespace

const std::array<const char*, kDiameterCount>& PipeDiameters = kPipeItems.items;
const std::array<const char*, kDiameterCount>& ChannelDiameters = kChannelItems.items;
const std::array<const char*, kSupplyTemperatureCount>& SupplyTemperatures = kSupplyItems.items;

const std::array<const char*, kDiameterCount>& DiametersOfMode(int mode) {
  return mode == kChannelMode ? ChannelDiameters : PipeDiameters;
}
