#pragma once

#include <functional>
#include <string>
#include <string_view>

class CalcEngine;

// Called after every understood row with the row's data-row number (from 1) and the engine
// as the calculation left it; returns an error text, or "" when all went well.
using UnderstoodRowHook = std::function<std::string(int dataRow, const CalcEngine& engine)>;

struct BatchRun {
  std::string output;       // the CSV written out
  std::string diagnostics;  // "line N: ..." lines for standard error
  bool everyRowUnderstood = true;
  bool hookFailed = false;
};

// Computes every row of a batch file exactly as the window's calculate button would, each on a
// fresh engine.
BatchRun RunBatch(std::string_view input, const UnderstoodRowHook& hook = {});
