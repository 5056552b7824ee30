#pragma once

#include <functional>
#include <string>
#include <string_view>

class CalcEngine;

// Called after every understood row with the row's data-row number (from 1) and the engine
// as the calculation left it; returns an error text, or "" when all went well.
using UnderstoodRowHook = std::function<std::string(int dataRow, const CalcEngine& engine)>;

// Receives the output CSV piece by piece, in order.
using OutputSink = std::function<void(std::string_view piece)>;

struct BatchRun {
  std::string output;       // the CSV written out, unless a sink took it
  std::string diagnostics;  // "line N: ..." lines for standard error
  bool everyRowUnderstood = true;
  bool hookFailed = false;
};

// Computes every row of a batch file exactly as the window's calculate button would, each on a
// fresh engine. With a sink the output goes to it in pieces instead of into BatchRun::output,
// so a long list needs no second copy of itself in memory.
BatchRun RunBatch(std::string_view input, const UnderstoodRowHook& hook = {}, const OutputSink& sink = {});
