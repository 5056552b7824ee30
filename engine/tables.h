#pragma once

#include "keyed_table.h"

// Normative heat-flux density for mode 1: rows are outer pipe diameters (m, the 1.42 row is a
// flat surface), columns coolant temperatures (°C).
extern const KeyedTable NormOutdoorLong;
extern const KeyedTable NormOutdoorShort;
extern const KeyedTable NormIndoorLong;
extern const KeyedTable NormIndoorShort;
// The row key of their flat-surface row (W/m² instead of W/m), and of their largest pipe.
inline constexpr double kFlatSurfaceNormRow = 1.42;
inline constexpr double kLargestNormPipe = 1.02;

// Normative heat loss of the supply pipe in a channel (mode 5): rows outer pipe diameter (m),
// columns supply temperature (°C).
extern const KeyedTable ChannelNormOver5000;
extern const KeyedTable ChannelNormUpTo5000;

// Saturation vapour pressure of water over temperature, and its inverse (mode 2).
extern const KeyedTable VapourPressureTable;
extern const KeyedTable DewPointTable;
