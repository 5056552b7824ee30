#pragma once

#include <ostream>
#include <span>
#include <string>
#include <vector>

#include "fields/param_set.h"

// Calculations whose outcome is known, for every suite that drives the engine: the engine's
// own, the window's (typing the values into the fields) and the batch calculator's. Plain C++,
// no Qt.

struct SlotValue {
  int slot;
  double value;  // as the engine holds it: metres for the diameters, °C, %, hours, mm of wall
};

struct CaseFlags {
  int pipe = 0;
  int indoor = 0;  // mode 2 is always indoors, whatever this says
  int metal = 0;
  int longService = 0;
};

// When the result line is drawn relative to the message boxes.
enum class ResultShown {
  AfterBoxes,   // a result, warnings before it, or a rejection shown while the old line stands
  BeforeBoxes,  // the inputs are rejected: 0,0 мм first, then the box
};

class CalcEngine;

struct WorkedCase {
  const char* name;
  int mode;
  CaseFlags flags;
  std::vector<SlotValue> inputs;   // the fields of the mode, read into their slots
  const char* resultMm;            // the number of the result line, as shown ("93,7")
  std::vector<std::string> boxes;  // message boxes, in order
  ResultShown shown = ResultShown::AfterBoxes;
  std::vector<SlotValue> slotsAfter;  // slot values afterwards, to within tolerance
  double tolerance = 1e-9;
  const char* source = "";  // where the expected numbers come from
};

// "Толщина тепловой изоляции = <resultMm> мм".
std::string ResultLine(const WorkedCase& c);

// Puts the case's mode, flags and inputs into the engine and calculates. The condensation
// mode keeps the engine's fixed indoor flag, as the window and lavior-calc do.
void RunWorkedCase(CalcEngine& engine, const WorkedCase& c);

// All cases, grouped by mode.
std::span<const WorkedCase> WorkedCases();

// Names the case in test output.
inline void PrintTo(const WorkedCase& c, std::ostream* os) {
  *os << c.name;
}
