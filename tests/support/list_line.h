#pragma once

#include <string>
#include <string_view>

#include "batch/input_record.h"

// A row of a test list written as one ";"-separated line, no cell quoted.
inline InputRecord RecordOfLine(std::string_view line) {
  InputRecord record;
  std::string cell;
  for (char c : line) {
    if (c == ';') {
      record.cells.push_back({cell, false});
      cell.clear();
    } else {
      cell += c;
    }
  }
  record.cells.push_back({cell, false});
  return record;
}
