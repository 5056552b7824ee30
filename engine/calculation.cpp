/*
 * Collects what one calculation produces: inputs, lookups, solver counts and notes go to record_,
 * while status, thickness and messages go to outcome_. A routine ends through Refuse,
 * RefuseAfterMessage or Finish, which set the status, and what was recorded before then stays.
 * Nothing is displayed here; each message carries its place relative to the result line instead.
 */
#include "calculation.h"

#include <cmath>

#include "heat_transfer.h"
#include "iteration_limits.h"
#include "quantity_names.h"

void Calculation::Message(const char* message, MessagePlace place) {
  // Only the pointer is kept, so the text must outlive the outcome. The list has room for four and
  // drops a fifth.
  outcome_.messages.Add({message, place});
}

void Calculation::ObjectAndAir(Surface surface, Covering covering, double airTemp, double pipeDiameter) {
  record_.isPipe = surface == Surface::Pipe ? 1 : 0;
  record_.metalCover = covering == Covering::Metal ? 1 : 0;
  Input(quantity::AirTemp, airTemp);
  if (surface == Surface::Pipe) Input(quantity::PipeDiameter, pipeDiameter);
}

// Sets the outcome but does not stop the routine, so the caller has to return by itself.
void Calculation::Refuse(const char* message) {
  outcome_.status = CalcStatus::Refused;
  outcome_.refusal = message;
  outcome_.thickness = 0.0;
  Message(message, MessagePlace::AfterResultLine);
}

// Differs from Refuse in the message's place alone; the order of the statements carries no
// meaning.
void Calculation::RefuseAfterMessage(const char* message) {
  Message(message, MessagePlace::BeforeResultLine);
  outcome_.status = CalcStatus::Refused;
  outcome_.refusal = message;
  outcome_.thickness = 0.0;
}

// Not to be called after a refusal: it would turn the status back to Result and leave the refusal
// text standing.
void Calculation::Finish(double thickness) {
  if (thickness < 0.0) record_.Note(RecordNote::NegativeThickness);
  outcome_.status = CalcStatus::Result;
  outcome_.thickness = thickness;
}

TableLookup Calculation::Lookup(const KeyedTable& table, double rowKey, double columnKey,
                                const QuantityName& result) {
  const TableLookup lookup = Interpolate(table, rowKey, columnKey);
  RecordedLookup recorded{};
  recorded.table = table.name;
  recorded.result = result;
  recorded.rowKey = rowKey;
  recorded.columnKey = columnKey;
  recorded.found = lookup.Found();
  recorded.value = lookup.value;
  if (lookup.Found()) {
    const int r = lookup.row;
    const int c = lookup.column;
    recorded.rowKeys = {table.At(r - 1, 0), table.At(r, 0)};
    recorded.columnKeys = {table.At(0, c - 1), table.At(0, c)};
    recorded.cells = {{{table.At(r - 1, c - 1), table.At(r - 1, c)}, {table.At(r, c - 1), table.At(r, c)}}};
    // Only the far row's key is compared, so a key within the rounding tolerance of it counts as
    // lying on that row.
    recorded.betweenRows = std::fabs(rowKey - table.At(r, 0)) > limits::kTableKeyRounding;
    recorded.betweenColumns = std::fabs(columnKey - table.At(0, c)) > limits::kTableKeyRounding;
  }
  record_.lookups.Add(recorded);
  return lookup;
}

void Calculation::NoteNormInterpolation() {
  // Reads the newest entry, so the norm's Lookup must come right before this call; an empty list
  // has no such entry. After a failed lookup both flags are false and no note is made.
  const RecordedLookup& lookedUp = *(record_.lookups.end() - 1);
  if (lookedUp.betweenRows) record_.Note(RecordNote::NormBetweenRows);
  if (lookedUp.betweenColumns) record_.Note(RecordNote::NormBetweenColumns);
}

double Calculation::SolveOuterDiameter(double bareDiameter, double a, double b) {
  // Without the leading :: this would call the member itself, which takes the same three numbers,
  // and never end.
  const OuterDiameter solved = ::SolveOuterDiameter(bareDiameter, a, b);
  ++record_.solverCalls;
  // Totals over all calls: two calls of 5 and 7 steps leave 2 and 12.
  record_.solverSteps += solved.dampedSteps;
  if (solved.rootFinished) {
    record_.rootFinished = true;
    record_.Note(RecordNote::RootFinished);
  }
  return solved.diameter;
}

bool Calculation::IsShowableThickness(double thickness) {
  return std::isfinite(thickness * 1000.0);
}
