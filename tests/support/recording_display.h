#pragma once

#include <string>
#include <vector>

#include "fields/calc_display.h"
#include "text/number_format.h"

// Stands in for the window: logs every display call in order, "box:<text>" or
// "mm:<thickness in mm, %3.1f>", and keeps the texts and thicknesses shown.
class RecordingDisplay : public CalcDisplay {
 public:
  void InfoBox(const std::string& text) override {
    calls.push_back("box:" + text);
    boxes.push_back(text);
  }
  void ShowThickness(double thickness) override {
    calls.push_back("mm:" + FormatFixed(thickness * 1000.0, 3, 1));
    thicknesses.push_back(thickness);
  }
  void Clear() {
    calls.clear();
    boxes.clear();
    thicknesses.clear();
  }

  std::vector<std::string> calls;
  std::vector<std::string> boxes;
  std::vector<double> thicknesses;
};
