#pragma once

#include <string>

#include "engine/calc_outcome.h"
#include "engine/installed_check.h"
#include "engine/product_order.h"
#include "text/text_buffer.h"

// The calculation's record, with the outcome's status, thickness and message boxes, as one
// JSON object on one line. Numbers are JSON numbers in their
// shortest text that reads back to the same double; a number that is not finite is null.
// Texts are UTF-8. The keys, stable:
//
//   mode             the mode asked for, 1..5
//   calculated       false for a mode never calculated; then only mode and calculated follow
//   flags            {"is_pipe", "indoor", "metal_cover", "long_service"}: 0 or 1, null where
//                    the mode does not read the flag
//   norm_base        only in mode 1 under a norm base other than the built-in one:
//                    {"document", "code_table", "file", "user_table", "pipe_as_flat",
//                     "user_table_refused" (only when true: the corrected copy was not read),
//                     "coefficients": [quantity with "source" and "source_key"],
//                     "cells_to_check": [{"flat_row", "row_key" (null in the flat row),
//                                         "column_key", "value"}]}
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
//                    "norm_between_rows", "norm_between_columns", "unchecked_norm_cell",
//                    "channel_norms_built_in"
//
// where quantity = {"key", "label", "unit", "value"} and name = {"key", "label", "unit"}; key is
// snake_case English, label Russian with the method's symbol.
std::string CalcRecordJson(const CalcOutcome& outcome, int mode);
// The same members without the braces, appended to out (after a member of its own, or after
// the opening brace).
void AppendCalcRecordMembers(TextBuffer& out, const CalcOutcome& outcome, int mode);

// The product to order and the check at the installed thickness as JSON objects of their own,
// every step a key; a value the mode has not got is null.
std::string ProductOrderJson(const ProductOrder& order);
std::string InstalledCheckJson(const InstalledCheck& check);
void AppendProductOrderJson(TextBuffer& out, const ProductOrder& order);
void AppendInstalledCheckJson(TextBuffer& out, const InstalledCheck& check);
