/*
 * Supplies the pick-list texts and chooses the diameter list by mode: kChannelMode gets the
 * channel list, any other value the pipe list.
 */
#include "ui/pick_list_items.h"

#include "fields/mode_rules.h"

// The blank entry fills the 23rd place, which would otherwise be a null pointer.
const std::array<const char*, kDiameterCount> PipeDiameters{
    "18",  "25",  "32",  "45",  "57",  "76",  "89",  "108", "133", "159",  "219", "273",
    "325", "377", "426", "476", "530", "630", "720", "820", "920", "1020", " ",
};

const std::array<const char*, kDiameterCount> ChannelDiameters{
    "32",  "38",  "45",  "57",  "76",  "89",  "108", "133", "159",  "219",  "273",  "325",
    "377", "426", "476", "530", "630", "720", "820", "920", "1020", "1220", "1420",
};

const std::array<const char*, 3> SupplyTemperatures{"65", "90", "110"};

const std::array<const char*, kDiameterCount>& DiametersOfMode(int mode) {
  return mode == kChannelMode ? ChannelDiameters : PipeDiameters;
}
