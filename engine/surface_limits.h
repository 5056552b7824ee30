#pragma once

#include <array>

#include "placement.h"

// The highest temperature the insulation's outer surface may reach where people work or pass, by
// placement, as SP 61.13330.2012 sets it and mode 3 recommends it: indoors 45 °C for a medium
// above 100 °C and 35 °C up to 100 °C; outdoors 55 °C under a metal covering and 60 °C under
// another. The user may set other values.
struct SurfaceLimits {
  double indoorsHotMedium = 45.0;  // °C, indoors, medium above kHotMediumTemp
  double indoors = 35.0;           // °C, indoors, medium up to kHotMediumTemp
  double outdoorsMetal = 55.0;     // °C, outdoors under a metal covering
  double outdoors = 60.0;          // °C, outdoors under another covering

  bool operator==(const SurfaceLimits&) const = default;
};

// The four limits in the one order the settings, their dialog and a list's columns keep.
inline constexpr std::array<double SurfaceLimits::*, 4> kSurfaceLimitMembers = {
    &SurfaceLimits::indoorsHotMedium, &SurfaceLimits::indoors, &SurfaceLimits::outdoorsMetal,
    &SurfaceLimits::outdoors};

inline constexpr double kHotMediumTemp = 100.0;  // °C

// The limit for a placement and the medium's temperature, °C.
inline double SurfaceLimitFor(const SurfaceLimits& limits, Location location, Covering covering,
                              double mediumTemp) {
  if (location == Location::Indoors)
    return mediumTemp > kHotMediumTemp ? limits.indoorsHotMedium : limits.indoors;
  return covering == Covering::Metal ? limits.outdoorsMetal : limits.outdoors;
}
