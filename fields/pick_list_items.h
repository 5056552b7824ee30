#pragma once

#include <array>
#include <cstddef>

// Items of the two pick lists. DiaList always holds 23 diameters (mm): the pipe list in modes 1
// to 4 (ending with a single blank), the channel list in mode 5. TempList offers the supply
// temperatures (°C) of mode 5.
inline constexpr std::size_t kDiameterCount = 23;

inline constexpr std::size_t kSupplyTemperatureCount = 3;

// Read from the keys of the tables the calculations look the values up in.
extern const std::array<const char*, kDiameterCount>& PipeDiameters;
extern const std::array<const char*, kDiameterCount>& ChannelDiameters;
extern const std::array<const char*, kSupplyTemperatureCount>& SupplyTemperatures;

// The diameters DiaList offers on the screen of the given mode.
const std::array<const char*, kDiameterCount>& DiametersOfMode(int mode);
