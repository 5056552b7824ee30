#pragma once

// Tolerances and step limits of every iteration in the engine, in one place.
namespace limits {

// A table key this close below a stored key counts as that key.
inline constexpr double kTableKeyRounding = 1e-7;

// The damped outer-diameter iteration: it stops when a step moves the estimate by at most this
// many metres, or after this many evaluations of exp.
inline constexpr double kSolverTolerance = 1e-5;
inline constexpr int kSolverSteps = 30;

// Mode 1 settles the surface temperature (°C): the relaxed estimate and the fresh value of a
// pass differ by at most this.
inline constexpr double kNormLossSurfaceTolerance = 0.1;
inline constexpr int kNormLossPasses = 30;

// The check at the installed thickness settles the surface temperature fully: a verdict on the
// last digit must not hang on where an iteration stopped.
inline constexpr double kCheckSurfaceTolerance = 1e-9;
inline constexpr int kCheckPasses = 30;

// Mode 5 settles the two surface temperatures (°C) and the loss ratio together.
inline constexpr double kChannelTolerance = 0.01;
inline constexpr int kChannelPasses = 30;

// Mode 5 under SP 61 halves on ln D for the pair's common layer: no layer is taken beyond e^span
// times the bare pipe, and the halving stops at the tolerance of ln D or after so many steps.
inline constexpr double kPairLogDiameterSpan = 10.0;
inline constexpr double kPairLogDiameterTolerance = 1e-13;
inline constexpr int kPairBisections = 200;

}  // namespace limits
