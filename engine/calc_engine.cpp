#include "calc_engine.h"

#include <cmath>

#include "heat_transfer.h"

void CalcEngine::RunCalculation() {
  if (CurMode < kFirstMode || CurMode > kLastMode) return;
  // Set before the routine runs, so a failed calculation still counts as computed.
  Flag(Computed) = 1;
  switch (CurMode) {
    case 1: CalcNormLoss(); break;
    case 2: CalcCondensation(); break;
    case 3: CalcSurfaceTemp(); break;
    case 4: CalcFreezing(); break;
    case 5: CalcChannel(); break;
  }
}

void CalcEngine::FailCalculation(const std::string& message) {
  display_.ShowThickness(0.0);
  S(slot::Thickness) = 0.0;
  display_.InfoBox(message);
}

void CalcEngine::RejectAfterMessage(const std::string& message) {
  display_.InfoBox(message);
  S(slot::Thickness) = 0.0;
  display_.ShowThickness(0.0);
}

double CalcEngine::SolveOuterDiameter(double a, double b) const {
  return ::SolveOuterDiameter(S(slot::PipeDiameter), a, b).diameter;
}

bool CalcEngine::IsShowableThickness(double thickness) {
  return std::isfinite(thickness * 1000.0);
}
