#pragma once

#include <array>
#include <optional>

#include "calc_inputs.h"
#include "calc_outcome.h"
#include "iteration_limits.h"

// Whether a design still holds with the layer actually installed (the stock thickness ordered,
// as fitted), for the conditions a mode was calculated for.
//   modes 1 to 3: the heat flux through the installed layer (with K for the supports under
//   SP 61) and its outer-surface temperature, λ at the layer's mean temperature, relaxed as
//   mode 1 relaxes it; mode 1 holds when the flux is not above the norm × K_reg, mode 2 when
//   the surface is not below the dew point, mode 3 when it is not above the prescribed
//   temperature;
//   mode 4: how long the standing water takes to cool to the freezing point and to freeze the
//   share allowed to freeze; it holds when the latter covers the time without flow with the
//   method's margin.

enum class CheckStatus {
  Holds,
  Fails,
  NotChecked  // the design was refused, or the installed thickness is no length; reason says why
};

struct InstalledCheck {
  static constexpr int kPassValues = 3;  // λ, fresh surface temperature, relaxed estimate

  CheckStatus status = CheckStatus::NotChecked;
  const char* reason = nullptr;
  double installedThickness = 0.0;  // m

  // Modes 1 to 3. The flux is W/m (pipe) or W/m² (flat surface); below zero the heat flows in.
  std::optional<double> heatFlux;
  bool perMetre = false;                // the flux is per metre of pipe; otherwise per m² of flat surface
  std::optional<double> surfaceTemp;    // °C
  std::optional<double> lambda;         // W/(m·K), the last pass's
  std::optional<double> alpha;          // W/(m²·K), the design's
  std::optional<double> supportFactor;  // mode 1: K on the flux (1 under the built-in norms)
  FixedList<std::array<double, kPassValues>, limits::kNormLossPasses> passes;
  bool settled = false;

  // Mode 4, hours.
  std::optional<double> hoursToFreezingPoint;
  std::optional<double> hoursToAllowedIce;

  // What the design is held against: mode 1 the norm × K_reg, W/m or W/m²; mode 2 the dew point
  // and mode 3 the prescribed surface temperature, °C; mode 4 the time without flow × margin, h.
  double limit = 0.0;

  bool Holds() const { return status == CheckStatus::Holds; }
};

// design: the outcome Calculate gave for the same inputs; installedThickness in m.
InstalledCheck CheckInstalled(const NormLossInputs& inputs, const CalcOutcome& design,
                              double installedThickness);
InstalledCheck CheckInstalled(const CondensationInputs& inputs, const CalcOutcome& design,
                              double installedThickness);
InstalledCheck CheckInstalled(const SurfaceTempInputs& inputs, const CalcOutcome& design,
                              double installedThickness);
InstalledCheck CheckInstalled(const FreezingInputs& inputs, const CalcOutcome& design,
                              double installedThickness);
