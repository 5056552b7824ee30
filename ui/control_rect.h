#pragma once

// A control's place in its parent's client area, in pixels.
struct ControlRect {
  int left;
  int top;
  int width;
  int height;
};
