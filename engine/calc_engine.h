#pragma once

#include <string>

#include "calc_display.h"
#include "calc_record.h"
#include "keyed_table.h"
#include "param_set.h"

// The whole calculation state of one run: the current mode, one parameter set and one set of
// option flags per mode. The window reads and writes it directly; the mode routines work on
// the set and flags of CurMode only and speak to the user only through CalcDisplay.
class CalcEngine {
 public:
  explicit CalcEngine(CalcDisplay& display) : display_(display) {}

  // π and 2π rounded to 12 significant digits on purpose: every formula of the method uses
  // these stored values, and its results are reproduced to the last bit only with them.
  static constexpr double Pi = 3.14159265359;
  static constexpr double TwoPi = 6.28318530718;

  int CurMode = 0;
  std::array<SlotValues, kModeCount> ParamSet{};
  ModeFlags Indoor{0, 0, 1, 0, 0, 0};
  ModeFlags IsPipe{};
  ModeFlags MetalCover{};
  ModeFlags LongService{};
  ModeFlags Computed{};
  double Lambda = 0.0;

  // Marks the current mode as computed, then runs its routine (nothing for mode 0).
  void RunCalculation();

  void CalcNormLoss();      // mode 1
  void CalcCondensation();  // mode 2
  void CalcSurfaceTemp();   // mode 3
  void CalcFreezing();      // mode 4
  void CalcChannel();       // mode 5

  // How the last calculation of the mode came about; empty for a mode never calculated.
  const CalcRecord& Record(int mode) const;

  // Slot i of the current mode's set.
  double& S(int i) { return ParamSet[static_cast<std::size_t>(CurMode)][static_cast<std::size_t>(i)]; }
  double S(int i) const { return ParamSet[static_cast<std::size_t>(CurMode)][static_cast<std::size_t>(i)]; }

  // Flag of the current mode.
  static int& Flag(ModeFlags& flags, int mode) { return flags[static_cast<std::size_t>(mode)]; }
  int& Flag(ModeFlags& flags) { return Flag(flags, CurMode); }

 private:
  // The common rejection: zero result first, then the message.
  void FailCalculation(const char* message);
  // Rejection that shows the message while the old result is still on screen.
  void RejectAfterMessage(const char* message);
  // A message box that does not end the calculation.
  void ShowBox(const char* message);
  // The result line of a calculation that went through.
  void ShowResult(double thickness);
  // The table lookup, written to the record.
  TableLookup Lookup(const KeyedTable& table, double rowKey, double columnKey, const QuantityName& result);
  // The record of the current mode.
  CalcRecord& Rec() { return records_[static_cast<std::size_t>(CurMode)]; }
  void RecordInput(const QuantityName& name, double value) { Rec().inputs.Add({name, value}); }
  void RecordValue(const QuantityName& name, double value) { Rec().values.Add({name, value}); }
  void RecordResult(const QuantityName& name, double value) { Rec().results.Add({name, value}); }
  // A thickness the result line can show: a number that stays finite in millimetres.
  static bool IsShowableThickness(double thickness);
  double SolveOuterDiameter(double a, double b);

  CalcDisplay& display_;
  // Not value-initialised: each record starts empty by its own member initialisers, without
  // clearing the room of its lists.
  std::array<CalcRecord, kModeCount> records_;
};
