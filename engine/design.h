#pragma once

#include "calc_inputs.h"
#include "calc_outcome.h"
#include "installed_check.h"
#include "product_order.h"

// What an engineer takes from one calculation: the layer a mode gives, the product to order for
// it (mode 5: for the supply pipe) and the check of the design at the layer as fitted.
struct Design {
  CalcOutcome outcome;
  ProductOrder order;
  InstalledCheck check;
};

// run: the pipe's length, m, or the flat surface's area, m².
Design DesignFor(const CalcInputs& inputs, const ProductSettings& product = {}, double run = 1.0);
