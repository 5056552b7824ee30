#pragma once

#include <string>

// The only way the engine speaks to the user. The main window implements it; tests and the
// batch calculator record the calls instead.
class CalcDisplay {
 public:
  virtual ~CalcDisplay() = default;

  // Shows the text (it may hold line breaks) and returns once the user has closed it.
  virtual void InfoBox(const std::string& text) = 0;

  // Shows the result line for a thickness given in metres.
  virtual void ShowThickness(double thickness) = 0;
};
