#pragma once

#include <string>

#include "engine/calc_record.h"

// The calculation record as one JSON object on one line. Numbers are JSON numbers in their
// shortest text that reads back to the same double; a number that is not finite is null.
// Texts are UTF-8. The keys, stable:
//
//   mode             the mode asked for, 1..5
//   calculated       false for a mode never calculated; then only mode and calculated follow
//   flags            {"is_pipe", "indoor", "metal_cover", "long_service"}: 0 or 1, null where
//                    the mode does not read the flag
//   inputs           [quantity]: the inputs as read, in the order read
//   lookups          [{"table", "result": name, "row_key", "column_key", "found",
//                      "row_keys": [2], "column_keys": [2], "cells": [[2], [2]] (by row),
//                      "between_rows", "between_columns", "value"}]; the key pairs and cells are
//                    null when the lookup failed
//   values           [quantity]: coefficients and derived values, in the order computed
//   iteration        null, or {"columns": [name], "passes": [[number per column]], "pass_count",
//                    "settled"} for modes 1 and 5
//   solver           {"calls", "damped_steps", "root_finished"}: the outer-diameter solver
//   results          [quantity]: the thickness first (m), then the outer diameter and, in
//                    mode 5, the two heat losses
//   shown_thickness  the thickness on the result line, m (0 after a refusal)
//   boxes            [text]: the message boxes, in order
//   refused          whether the inputs were refused
//   notes            [text]: "negative_thickness", "pass_limit_reached", "root_finished",
//                    "norm_between_rows", "norm_between_columns"
//
// where quantity = {"key", "label", "unit", "value"} and name = {"key", "label", "unit"}; key is
// snake_case English, label Russian with the method's symbol.
std::string CalcRecordJson(const CalcRecord& record, int mode);
