#pragma once

// Thermal conductivity of the mats, W/(m·K), at the mean temperature t (°C) of the layer.
double InsulationLambda(double meanTemp);

// Damped fixed point of D = exp(a - b / D), started from three times the bare diameter.
// It stops after 30 evaluations of exp and returns its last estimate whatever it is.
double SolveOuterDiameter(double bareDiameter, double a, double b);
