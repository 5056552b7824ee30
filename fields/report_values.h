#pragma once

#include "engine/calc_inputs.h"
#include "engine/calc_outcome.h"

class CalcEngine;

// What the report prints of one mode: its options and every quantity it can show, as held
// after the calculation (lengths in metres, the pipe wall in millimetres, losses in W/m).
struct ReportValues {
  int mode = 0;  // 0..5
  bool isPipe = false;
  bool indoor = false;
  bool metalCover = false;
  bool longService = false;

  double airTemp = 0.0;
  double pipeDiameter = 0.0;
  double coolantTemp = 0.0;
  double normFlux = 0.0;
  double humidity = 0.0;
  double surfaceTemp = 0.0;
  double wallMm = 0.0;
  double waterTemp = 0.0;
  double stopHours = 0.0;

  double groundTemp = 0.0;
  double groundLambda = 0.0;
  double channelDepth = 0.0;
  double channelHeight = 0.0;
  double channelWidth = 0.0;
  double channelPipeDiameter = 0.0;
  double supplyTemp = 0.0;
  double returnTemp = 0.0;
  double supplyLoss = 0.0;
  double returnLoss = 0.0;

  double thickness = 0.0;
};

// The current mode as the window holds it, options as the toggles stand now; a mode past the
// last reports the last, no mode chosen reports mode 0's (empty) state.
ReportValues ReportValuesOf(const CalcEngine& engine);

// One calculation on a fresh state, as the batch calculator makes it.
ReportValues ReportValuesOf(const CalcInputs& inputs, const CalcOutcome& outcome);
