#pragma once

// Every physical constant of the five calculations, with its unit. The conductivity law of the
// mats is InsulationLambda (heat_transfer.h).
namespace physics {

// Heat-transfer coefficient from the outer surface to the air, W/(m²·K).
struct SurfaceAlpha {
  double outdoors;         // wind sets it, whatever the covering (modes 1 and 4)
  double indoorsMetal;     // a shiny metal covering radiates less (modes 1 and 3)
  double indoorsNonMetal;  // modes 1 and 3
  double coldMetal;        // a cold surface indoors (mode 2)
  double coldNonMetal;     // mode 2
  double channel;          // every surface inside a heating channel (mode 5)
};
inline constexpr SurfaceAlpha kSurfaceAlpha{29.0, 6.0, 11.0, 5.0, 7.0, 11.0};

// Fixed conductivity of the mats where the law is not applied (modes 2 and 4), W/(m·K).
inline constexpr double kFixedInsulationLambda = 0.04;

// Standing water in a steel pipe (mode 4). Heat quantities are in watt-hours, so that times come
// out in hours; the heat capacities are the exact quotients kJ → W·h.
inline constexpr double kFreezingTemp = 0.0;        // °C
inline constexpr double kSteelDensity = 7850.0;     // kg/m³
inline constexpr double kSteelHeat = 0.486 / 3.6;   // W·h/(kg·K)
inline constexpr double kWaterDensity = 1000.0;     // kg/m³
inline constexpr double kWaterHeat = 4.187 / 3.6;   // W·h/(kg·K)
inline constexpr double kLatentHeat = 334.0 / 3.6;  // W·h/kg
inline constexpr double kFrozenShare = 0.25;        // share of the water allowed to freeze
inline constexpr double kTimeMargin = 1.15;         // factor on the given time without flow
inline constexpr double kLargestThicknessInDiameters = 10.0;

// Heating channel (mode 5).
inline constexpr double kChannelLossMargin = 1.15;       // on the heat that reaches the channel air
inline constexpr double kChannelWidthClearance = 0.3;    // m beside two insulated pipes
inline constexpr double kChannelHeightClearance = 0.15;  // m above and below one insulated pipe

}  // namespace physics
