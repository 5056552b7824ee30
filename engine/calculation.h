#pragma once

#include "calc_inputs.h"
#include "calc_outcome.h"
#include "keyed_table.h"
#include "refusals.h"

// One calculation under way: the mode routine writes its outcome and record through it, in the
// order it computes.
class Calculation {
 public:
  Calculation(CalcOutcome& outcome, int mode) : outcome_(outcome), record_(outcome.record) {
    record_.Start(mode);
  }

  CalcRecord& Record() { return record_; }
  void Input(const QuantityName& name, double value) { record_.inputs.Add({name, value}); }
  void Value(const QuantityName& name, double value) { record_.values.Add({name, value}); }
  void Result(const QuantityName& name, double value) { record_.results.Add({name, value}); }

  // The object's options and the first inputs modes 1 to 3 share: the air, and the diameter of a
  // pipe.
  void ObjectAndAir(Surface surface, Covering covering, double airTemp, double pipeDiameter);

  // The common refusal: the result line drops to zero, then the message is shown.
  void Refuse(Refusal refusal) { Refuse(RefusalText(refusal)); }
  void Refuse(const char* message);
  // A refusal whose message is shown while the old result is still on the line.
  void RefuseAfterMessage(Refusal refusal) { RefuseAfterMessage(RefusalText(refusal)); }
  void RefuseAfterMessage(const char* message);
  // A message shown before the result line that does not stop the calculation.
  void Warn(Refusal warning) { Message(RefusalText(warning), MessagePlace::BeforeResultLine); }
  // The thickness found.
  void Finish(double thickness);

  // The table lookup, written to the record.
  TableLookup Lookup(const KeyedTable& table, double rowKey, double columnKey, const QuantityName& result);
  // The outer diameter solver, its steps counted in the record.
  double SolveOuterDiameter(double bareDiameter, double a, double b);
  // A thickness the result line can show: a number that stays finite in millimetres.
  static bool IsShowableThickness(double thickness);

  // Records the norm lookup just made as read between rows or columns.
  void NoteNormInterpolation();

 private:
  void Message(const char* message, MessagePlace place);

  CalcOutcome& outcome_;
  CalcRecord& record_;
};
