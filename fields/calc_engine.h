#pragma once

#include <array>
#include <optional>

#include "engine/calc_outcome.h"
#include "engine/design.h"
#include "engine/rounded_pi.h"
#include "fields/calc_display.h"
#include "fields/design_settings.h"
#include "fields/param_set.h"

// The window's side of the calculation: the current mode, one parameter set and one set of
// option flags per mode, kept between calculations. A calculation builds the typed inputs of
// the current mode from its set and flags, runs the calculation, writes what it found back
// into the set and tells the display, in the order the window shows it.
class CalcEngine {
 public:
  explicit CalcEngine(CalcDisplay& display) : display_(display) {}

  static constexpr double Pi = kPi;
  static constexpr double TwoPi = kTwoPi;

  int CurMode = 0;
  std::array<SlotValues, kModeCount> ParamSet{};
  ModeFlags Indoor = kInitialIndoor;
  ModeFlags IsPipe{};
  ModeFlags MetalCover{};
  ModeFlags LongService{};
  ModeFlags Computed{};
  double Lambda = 0.0;

  // Marks the current mode as computed, then runs its calculation (nothing for mode 0).
  void RunCalculation();

  void CalcNormLoss();      // mode 1
  void CalcCondensation();  // mode 2
  void CalcSurfaceTemp();   // mode 3
  void CalcFreezing();      // mode 4
  void CalcChannel();       // mode 5

  // The last calculation of the mode, with how it came about; its record is empty for a mode
  // never calculated.
  const CalcOutcome& LastOutcome(int mode) const;
  const CalcRecord& Record(int mode) const { return LastOutcome(mode).record; }

  // The settings every calculation is made under: mode 1 reads its norm base from them, mode 5
  // records the base chosen, and each calculation orders its layer in their product. Another
  // norm base or product forgets the designs made under the old ones; the results in the sets
  // stay.
  void SetDesignSettings(const DesignSettings& settings);
  const DesignSettings& Settings() const { return settings_; }
  // The SP 61 tables loaded at start; they must outlive the engine's calculations.
  void SetNormTables(const Sp61Norms* tables) { normTables_ = tables; }
  const Sp61Norms* NormTables() const { return normTables_; }

  // The last calculation of the mode with the product to order (for 1 m of pipe or 1 m² of
  // flat surface) and the check at the installed layer; nullptr for a mode never calculated
  // under the present settings.
  const Design* LastDesign(int mode) const;
  // The design of the mode's last calculation as it was made, with the norm base and product of
  // that moment, kept when the settings change since: what the report prints beside its numbers.
  const Design* CalculatedDesign(int mode) const;

  // Slot i of the current mode's set.
  double& S(int i) { return ParamSet[static_cast<std::size_t>(CurMode)][static_cast<std::size_t>(i)]; }
  double S(int i) const { return ParamSet[static_cast<std::size_t>(CurMode)][static_cast<std::size_t>(i)]; }

  // Flag of the current mode.
  static int& Flag(ModeFlags& flags, int mode) { return flags[static_cast<std::size_t>(mode)]; }
  int& Flag(ModeFlags& flags) { return Flag(flags, CurMode); }

 private:
  // Runs the calculation of that mode on the current mode's set and flags and applies the outcome.
  void RunModeCalculation(int calculation);
  // Writes the outcome back into the current mode's set, keeps it and shows it.
  void Apply(int calculation, const CalcOutcome& outcome);

  CalcDisplay& display_;
  std::array<CalcOutcome, kModeCount> outcomes_;
  DesignSettings settings_;
  const Sp61Norms* normTables_ = nullptr;
  std::array<std::optional<Design>, kModeCount> designs_;
  std::array<bool, kModeCount> designCurrent_{};  // made under the present settings
};
