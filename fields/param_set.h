#pragma once

#include <array>

#include "engine/modes.h"

// Slot i of a mode's set is fed by input field i (Edit<i> on Panel<i>).
inline constexpr int kSlotCount = 35;

using SlotValues = std::array<double, kSlotCount>;
using ModeFlags = std::array<int, kModeCount>;

// The location flag at start: the condensation mode is indoors, every other mode outdoors.
inline constexpr ModeFlags kInitialIndoor{0, 0, 1, 0, 0, 0};

// Slot numbers the engine itself uses, named after what they hold.
namespace slot {
inline constexpr int AirTemp = 1;
inline constexpr int Alpha = 2;
inline constexpr int PipeDiameter = 3;  // metres inside, millimetres on screen
inline constexpr int CoolantTemp = 4;
inline constexpr int Thickness = 5;  // the result, metres
inline constexpr int NormFlux = 6;
inline constexpr int SurfaceTemp = 7;
inline constexpr int WallMm = 8;  // millimetres even inside
inline constexpr int WaterTemp = 11;
inline constexpr int StopHours = 16;
inline constexpr int GroundTemp = 17;
inline constexpr int GroundLambda = 18;
inline constexpr int ChannelDepth = 19;
inline constexpr int ChannelHeight = 20;
inline constexpr int ChannelWidth = 21;
inline constexpr int ChannelAlpha = 22;
inline constexpr int ChannelPipeDiameter = 23;  // metres inside, millimetres on screen
inline constexpr int SupplyTemp = 24;
inline constexpr int SupplyThickness = 25;
inline constexpr int ReturnTemp = 27;
inline constexpr int SupplyLoss = 29;
inline constexpr int ReturnLoss = 30;
inline constexpr int Humidity = 32;
}  // namespace slot

// The slots of the fields that no mode places; named so that the field table reads by name.
namespace slot {
inline constexpr int WallHeatCapacity = 9;
inline constexpr int WallDensity = 10;
inline constexpr int LiquidDensity = 12;
inline constexpr int LiquidHeatCapacity = 13;
inline constexpr int FreezingTemp = 14;
inline constexpr int LatentHeat = 15;
inline constexpr int ReturnThickness = 28;
inline constexpr int ChannelTemp = 31;
}  // namespace slot
