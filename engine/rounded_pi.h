#pragma once

// π and 2π rounded to 12 significant digits on purpose: every formula of the method uses these
// stored values, and its results are reproduced to the last bit only with them.
inline constexpr double kPi = 3.14159265359;
inline constexpr double kTwoPi = 6.28318530718;
