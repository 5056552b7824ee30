#pragma once

#include "calculation.h"

// A surface held at a fixed temperature: the dew point of the air (mode 2) or the temperature
// the user allows (mode 3). The heat the layer lets through from the medium equals the heat the
// surface exchanges with the air.
struct FixedSurface {
  bool pipe;
  double pipeDiameter;  // m, the bare pipe; unused for a flat surface
  double mediumTemp;    // °C, under the layer
  double surfaceTemp;   // °C, held on the layer's outer surface
  double airTemp;       // °C
  double alpha;         // W/(m²·K), surface to air
  double lambda;        // W/(m·K), of the layer
};

// The layer for that surface, written as the calculation's result: its thickness (and a pipe's
// outer diameter), refused as infeasible where the thickness is no finite number.
void FinishFixedSurfaceLayer(Calculation& calc, const FixedSurface& surface);
