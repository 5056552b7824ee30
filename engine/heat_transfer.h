#pragma once

// Thermal conductivity of the mats, W/(m·K), at the mean temperature t (°C) of the layer.
double InsulationLambda(double meanTemp);

struct OuterDiameter {
  double diameter;    // m; not a number when ln D + b/D = a has no acceptable root
  int dampedSteps;    // evaluations of exp by the damped iteration
  bool rootFinished;  // the damped steps did not settle and the root was found by bracketing
};

// The outer diameter D with ln D + b/D = a. The damped fixed point of D = exp(a − b/D), started
// from three times the bare diameter, gets 30 steps; when they end unsettled (or at a number
// that is none), the root is bracketed on ln D and bisected to full precision. For b ≤ 0 there
// is exactly one root; for b > 0 the root not below b is taken. No root, or a or b not finite,
// gives a D that is not a number.
OuterDiameter SolveOuterDiameter(double bareDiameter, double a, double b);
