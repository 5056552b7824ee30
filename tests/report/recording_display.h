#pragma once

#include <string>
#include <vector>

#include "engine/calc_display.h"

// Stands in for the window: keeps what the engine would have shown.
class RecordingDisplay : public CalcDisplay {
 public:
  void InfoBox(const std::string& text) override { messages.push_back(text); }
  void ShowThickness(double thickness) override { thicknesses.push_back(thickness); }

  std::vector<std::string> messages;
  std::vector<double> thicknesses;
};
