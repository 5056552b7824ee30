#pragma once

#include <array>
#include <optional>

#include "calc_inputs.h"
#include "calc_outcome.h"
#include "iteration_limits.h"

// Whether a design still holds with the layer actually installed (the stock thickness ordered,
// as fitted), for the conditions a mode was calculated for.
//   modes 1 to 3: the heat flux through the installed layer (with K for the supports under
//   SP 61) and its outer-surface temperature, with the design's α and λ: modes 1 and 3 at the
//   layer's mean temperature, settled fully; mode 2 its fixed λ; mode 1 holds when the flux is
//   not above the norm × K_reg, mode 2 when the surface is not below the dew point, mode 3 when
//   it is not above the prescribed temperature;
//   mode 5: each pipe's loss through the installed layer, with the channel air they warm
//   (solved together), λ of each layer at its mean temperature; it holds when the supply pipe
//   loses no more than its norm (built-in tables), or the pair with K no more than the pair's
//   norm × K_reg (SP 61). Whether the insulated pipes fit the channel is told beside it;
//   mode 4: how long the standing water takes to cool to the freezing point and to freeze the
//   share allowed to freeze; it holds when the latter covers the time without flow with the
//   method's margin.
// Modes 1 and 3 also hold the surface to the limit of its placement (surface_limits.h) where the
// design has one.
// Each comparison is made at the precision the check prints (three decimals): figures that print
// alike hold, so a check never shows two equal numbers as failing.

enum class CheckStatus {
  Holds,
  Fails,
  NotChecked  // the design was refused, or the installed thickness is no length; reason says why
};

struct InstalledCheck {
  static constexpr int kPassValues = 3;  // λ, fresh surface temperature, the estimate λ came from

  CheckStatus status = CheckStatus::NotChecked;
  const char* reason = nullptr;
  bool limitHolds = false;          // the mode's own comparison with limit, apart from the surface limit
  double installedThickness = 0.0;  // m

  // Modes 1 to 3. The flux is W/m (pipe) or W/m² (flat surface); below zero the heat flows in.
  std::optional<double> heatFlux;
  bool perMetre = false;                // the flux is per metre of pipe; otherwise per m² of flat surface
  std::optional<double> surfaceTemp;    // °C
  std::optional<double> surfaceLimit;   // modes 1 and 3: the placement's limit, °C
  bool surfaceLimitHolds = true;        // the surface is not above it
  bool surfaceLimitDecides = false;     // the limit, not the norm, sized the layer or sent the order up
  std::optional<double> lambda;         // W/(m·K), the last pass's
  std::optional<double> alpha;          // W/(m²·K), the design's
  std::optional<double> supportFactor;  // mode 1: K on the flux (1 under the built-in norms)
  FixedList<std::array<double, kPassValues>, limits::kCheckPasses> passes;
  bool settled = false;

  // Mode 5, W/m, and the channel air, °C; heatFlux is what is held against the limit.
  std::optional<double> supplyLoss;
  std::optional<double> returnLoss;
  std::optional<double> channelAirTemp;
  bool channelTooNarrow = false;  // two insulated pipes and their clearance are wider than the channel
  bool channelTooLow = false;     // one insulated pipe and its clearance are higher than the channel

  // Mode 4, hours.
  std::optional<double> hoursToFreezingPoint;
  std::optional<double> hoursToAllowedIce;

  // What the design is held against: mode 1 the norm × K_reg, W/m or W/m²; mode 5 the supply
  // pipe's norm or the pair's norm × K_reg, W/m; mode 2 the dew point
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
InstalledCheck CheckInstalled(const ChannelInputs& inputs, const CalcOutcome& design,
                              double installedThickness);
