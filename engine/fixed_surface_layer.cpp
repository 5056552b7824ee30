/*
 * Solves the heat balance directly for a flat surface, or through the outer diameter for a pipe,
 * and records the results before choosing between refusal and finish.
 */
#include "fixed_surface_layer.h"

#include <cmath>

#include "quantity_names.h"
#include "refusals.h"

void FinishFixedSurfaceLayer(Calculation& calc, const FixedSurface& s) {
  double thickness = 0.0;
  double outer = 0.0;
  if (!s.pipe) {
    // λ(t_m − t_s)/δ = α(t_s − t_a)
    thickness = ((s.mediumTemp - s.surfaceTemp) * s.lambda) / ((s.surfaceTemp - s.airTemp) * s.alpha);
  } else {
    // 2πλ(t_m − t_s)/ln(D/d) = απD(t_s − t_a) per metre of pipe.
    const double d = s.pipeDiameter;
    // The pipe balance rearranged to ln D + b/D = a; b is below zero when the surface temperature
    // lies between medium and air, which leaves exactly one root.
    const double a = std::log(d);
    const double b =
        -2.0 * s.lambda * (s.mediumTemp - s.surfaceTemp) / ((s.surfaceTemp - s.airTemp) * s.alpha);
    calc.Value(quantity::SolverA, a);
    calc.Value(quantity::SolverB, b);
    outer = calc.SolveOuterDiameter(d, a, b);
    thickness = (outer - d) * 0.5;
  }
  calc.Result(quantity::Thickness, thickness);
  if (s.pipe) calc.Result(quantity::OuterDiameter, outer);
  if (!Calculation::IsShowableThickness(thickness)) {
    calc.Refuse(Refusal::Infeasible);
    return;
  }
  calc.Finish(thickness);
}
