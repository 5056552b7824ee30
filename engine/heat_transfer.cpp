#include "heat_transfer.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "iteration_limits.h"

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// f(u) = u + b·e^(−u) − a, with u = ln D: zero at the root, increasing on the bracket.
double Balance(double u, double a, double b) {
  return u + b * std::exp(-u) - a;
}

// Bisection on ln D between lo (balance ≤ 0) and hi (balance > 0) until they are neighbours.
double Bisect(double lo, double hi, double a, double b) {
  for (;;) {
    const double mid = lo + (hi - lo) * 0.5;
    if (mid <= lo || mid >= hi) break;
    if (Balance(mid, a, b) <= 0.0) {
      lo = mid;
    } else {
      hi = mid;
    }
  }
  return std::fabs(Balance(lo, a, b)) <= std::fabs(Balance(hi, a, b)) ? lo : hi;
}

// The root of ln D + b/D = a, found without the damped iteration.
double BracketedRoot(double a, double b) {
  if (!std::isfinite(a) || !std::isfinite(b)) return kNaN;
  if (b <= 0.0) {
    // f rises everywhere: below a it is under −1, one above max(a, ln|b|) it is over 0.
    const double lo = a - 1.0;
    const double hi = (b < 0.0 ? std::max(a, std::log(-b)) : a) + 1.0;
    return std::exp(Bisect(lo, hi, a, b));
  }
  // f falls to its least value at ln b and rises after it; the wanted root lies on the rise.
  const double lowest = std::log(b);
  if (Balance(lowest, a, b) > 0.0) return kNaN;
  return std::exp(Bisect(lowest, std::max(a, lowest) + 1.0, a, b));
}

}  // namespace

double InsulationLambda(double meanTemp) {
  // Conductivity law of the mats: constant up to 25 °C, then two linear pieces.
  if (meanTemp <= 25.0) return 0.0342;
  if (meanTemp <= 125.0) return 0.000206 * meanTemp + 0.02905;
  return 0.000275 * meanTemp + 0.02043;
}

OuterDiameter SolveOuterDiameter(double bareDiameter, double a, double b) {
  // A fixed point satisfies ln D + b / D = a: with a = ln d + 2πλΔt/q and b = 2λ/α this is the
  // heat balance of an insulated pipe, Δt/q = ln(D/d)/(2πλ) + 1/(παD). Averaging each step with
  // the previous estimate damps the oscillation of the plain iteration.
  double x = 3.0 * bareDiameter;
  double c = 0.0;
  int n = 0;
  for (; std::fabs(x - c) > limits::kSolverTolerance && n < limits::kSolverSteps; ++n) {
    c = std::exp(a - b / x);
    x = (x + c) * 0.5;
  }
  if (std::fabs(x - c) <= limits::kSolverTolerance) return {x, n, false};
  return {BracketedRoot(a, b), n, true};
}
