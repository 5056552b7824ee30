#include <cmath>

#include "heat_transfer.h"
#include "iteration_limits.h"

double InsulationLambda(double meanTemp) {
  // Conductivity law of the mats: constant up to 25 °C, then two linear pieces.
  if (meanTemp <= 25.0) return 0.0342;
  if (meanTemp <= 125.0) return 0.000206 * meanTemp + 0.02905;
  return 0.000275 * meanTemp + 0.02043;
}

double SolveOuterDiameter(double bareDiameter, double a, double b) {
  // A fixed point satisfies ln D + b / D = a: with a = ln d + 2πλΔt/q and b = 2λ/α this is the
  // heat balance of an insulated pipe, Δt/q = ln(D/d)/(2πλ) + 1/(παD). Averaging each step with
  // the previous estimate damps the oscillation of the plain iteration.
  double x = 3.0 * bareDiameter;
  double c = 0.0;
  for (int n = 0; std::fabs(x - c) > limits::kSolverTolerance && n < limits::kSolverSteps; ++n) {
    c = std::exp(a - b / x);
    x = (x + c) * 0.5;
  }
  return x;
}
