/*
 * Runs the routine of the current mode and holds the steps the routines share: refusing, showing a
 * thickness, looking up a table and solving for the outer diameter. Inputs and results sit in the
 * slots of CurMode, the trace in its record, and the user sees only what goes to display_. CurMode
 * picks both slots and record, so it must not change while a routine runs.
 */
#include "calc_engine.h"

#include <cmath>

#include "heat_transfer.h"
#include "iteration_limits.h"

void CalcEngine::RunCalculation() {
  if (CurMode < kFirstMode || CurMode > kLastMode) return;
  // Set before the routine runs, so a failed calculation still counts as computed.
  Flag(Computed) = 1;
  // Lookups and notes are appended, so the last run's entries must go first.
  Rec().Start(CurMode);
  switch (CurMode) {
    case 1: CalcNormLoss(); break;
    case 2: CalcCondensation(); break;
    case 3: CalcSurfaceTemp(); break;
    case 4: CalcFreezing(); break;
    case 5: CalcChannel(); break;
  }
}

// The reference is to the live record: the next run of that mode rewrites what the caller holds.
const CalcRecord& CalcEngine::Record(int mode) const {
  static const CalcRecord kNeverCalculated{};
  if (mode < kFirstMode || mode > kLastMode) return kNeverCalculated;
  return records_[static_cast<std::size_t>(mode)];
}

void CalcEngine::FailCalculation(const char* message) {
  Rec().refused = true;
  Rec().shownThickness = 0.0;
  display_.ShowThickness(0.0);
  S(slot::Thickness) = 0.0;
  ShowBox(message);
}

void CalcEngine::RejectAfterMessage(const char* message) {
  Rec().refused = true;
  ShowBox(message);
  S(slot::Thickness) = 0.0;
  Rec().shownThickness = 0.0;
  display_.ShowThickness(0.0);
}

void CalcEngine::ShowBox(const char* message) {
  Rec().boxes.Add(message);
  display_.InfoBox(message);
}

// A negative thickness is a result, not a refusal, and is shown as it is.
void CalcEngine::ShowResult(double thickness) {
  if (thickness < 0.0) Rec().Note(RecordNote::NegativeThickness);
  Rec().shownThickness = thickness;
  display_.ShowThickness(thickness);
}

TableLookup CalcEngine::Lookup(const KeyedTable& table, double rowKey, double columnKey,
                               const QuantityName& result) {
  const TableLookup lookup = Interpolate(table, rowKey, columnKey);
  RecordedLookup recorded{};
  recorded.table = table.name;
  recorded.result = result;
  recorded.rowKey = rowKey;
  recorded.columnKey = columnKey;
  recorded.found = lookup.Found();
  recorded.value = lookup.value;
  // The found row and column are the far edges: row 3, column 2 takes its keys from rows 2 and 3
  // and columns 1 and 2, and its cells from where they cross. A failed lookup is recorded too,
  // with these fields left at zero.
  if (lookup.Found()) {
    const int r = lookup.row;
    const int c = lookup.column;
    recorded.rowKeys = {table.At(r - 1, 0), table.At(r, 0)};
    recorded.columnKeys = {table.At(0, c - 1), table.At(0, c)};
    recorded.cells = {{{table.At(r - 1, c - 1), table.At(r - 1, c)}, {table.At(r, c - 1), table.At(r, c)}}};
    recorded.betweenRows = std::fabs(rowKey - table.At(r, 0)) > limits::kTableKeyRounding;
    recorded.betweenColumns = std::fabs(columnKey - table.At(0, c)) > limits::kTableKeyRounding;
  }
  Rec().lookups.Add(recorded);
  return lookup;
}

double CalcEngine::SolveOuterDiameter(double a, double b) {
  // The leading :: reaches the free function, which this member's name hides.
  const OuterDiameter solved = ::SolveOuterDiameter(S(slot::PipeDiameter), a, b);
  CalcRecord& record = Rec();
  ++record.solverCalls;
  record.solverSteps += solved.dampedSteps;
  if (solved.rootFinished) {
    record.rootFinished = true;
    record.Note(RecordNote::RootFinished);
  }
  return solved.diameter;
}

bool CalcEngine::IsShowableThickness(double thickness) {
  // Also false for a finite number that overflows in millimetres, such as 1e306 m, and for NaN.
  return std::isfinite(thickness * 1000.0);
}
