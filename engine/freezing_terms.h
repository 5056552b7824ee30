#pragma once

#include "calc_inputs.h"

// The heat standing water gives up per metre of pipe and per kelvin of difference to the air
// (mode 4): time = resistance × term, in hours.
struct FreezingTerms {
  double innerDiameter;  // m
  double cooling;   // W·h/(m·K): cooling water and steel to the freezing point, over the mean difference
  double freezing;  // W·h/(m·K): freezing the share allowed to freeze, over the difference at 0 °C
};

// For inputs mode 4 accepts: air below and water not below the freezing point, a wall thinner
// than half the pipe, and a mean difference to the air.
FreezingTerms FreezingTermsOf(const FreezingInputs& inputs);
