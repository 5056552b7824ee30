#pragma once

#include <optional>
#include <variant>

#include "placement.h"
#include "surface_limits.h"

// What each mode reads, as named quantities in the units of the method: temperatures in °C,
// lengths in metres (the pipe wall in millimetres, as the method states it), humidity in per
// cent, the time without flow in hours. The options are what the user chose, not flags.

struct Sp61Norms;

// The norms modes 1 and 5 size to: the built-in tables and method (SNiP 2.04.14-88), or the
// tables of SP 61.13330.2012 with its coefficients.
enum class NormBase { SnipBuiltIn, Sp61 };

// The norm base and, under SP 61, its coefficients; one left empty takes the code's default
// for the placement (sp61_coefficients.h).
struct NormBaseChoice {
  NormBase base = NormBase::SnipBuiltIn;
  const Sp61Norms* sp61Tables = nullptr;     // the tables loaded at start; needed under SP 61
  std::optional<double> supportFactor = {};  // K, losses through supports and fasteners
  std::optional<double> outerAlpha = {};     // α, W/(m²·K)
  std::optional<double> regionFactor = {};   // K_reg, on the norm
  std::optional<double> channelRegionFactor = {};  // K_reg of a non-walk-through channel (mode 5)
};

// Mode 1: the heat-flux norms.
struct NormLossInputs {
  double airTemp = 0.0;
  double pipeDiameter = 0.0;  // outer diameter of the bare pipe; unused for a flat surface
  double coolantTemp = 0.0;
  Surface surface = Surface::Flat;
  Location location = Location::Outdoors;
  Covering covering = Covering::NonMetal;
  Service service = Service::UpTo5000Hours;
  NormBaseChoice norms = {};
  // Under SP 61 the layer is also thick enough for the surface limit of its placement; under the
  // built-in norms the limit is checked at the layer as fitted.
  SurfaceLimits surfaceLimits = {};
};

// Mode 2: no condensation on a cold surface indoors.
struct CondensationInputs {
  double airTemp = 0.0;
  double pipeDiameter = 0.0;
  double mediumTemp = 0.0;
  double humidity = 0.0;  // relative humidity of the air, %
  Surface surface = Surface::Flat;
  Covering covering = Covering::NonMetal;
};

// Mode 3: a prescribed surface temperature.
struct SurfaceTempInputs {
  double airTemp = 0.0;
  double pipeDiameter = 0.0;
  double coolantTemp = 0.0;
  double surfaceTemp = 0.0;
  Surface surface = Surface::Flat;
  Covering covering = Covering::NonMetal;
  // Decides which surface temperature the window recommends, and the placement's surface limit the
  // layer as fitted is checked against; the method itself does not use it.
  Location location = Location::Outdoors;
  SurfaceLimits surfaceLimits = {};
};

// Mode 4: standing water in a steel pipe outdoors.
struct FreezingInputs {
  double airTemp = 0.0;
  double pipeDiameter = 0.0;
  double wallThicknessMm = 0.0;
  double waterTemp = 0.0;
  double stopHours = 0.0;  // time without flow
};

// Mode 5: the supply and return pipes of a heating network in an underground channel.
struct ChannelInputs {
  double groundTemp = 0.0;
  double groundLambda = 0.0;   // W/(m·K)
  double channelDepth = 0.0;   // to the channel's axis
  double channelHeight = 0.0;
  double channelWidth = 0.0;
  double pipeDiameter = 0.0;   // both pipes
  double supplyTemp = 0.0;
  double returnTemp = 0.0;
  Service service = Service::UpTo5000Hours;
  // Under SP 61 the pair is sized to the code's channel norm for both pipes together, with K on
  // the supports and the channel's K_reg; α is the channel's own.
  NormBaseChoice norms = {};
};

// The inputs of any mode; the alternative's index + 1 is the mode.
using CalcInputs =
    std::variant<NormLossInputs, CondensationInputs, SurfaceTempInputs, FreezingInputs, ChannelInputs>;

inline int ModeOf(const CalcInputs& inputs) {
  return static_cast<int>(inputs.index()) + 1;
}
