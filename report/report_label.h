#pragma once

// What a label of the report page shows.
enum class LabelRole {
  Fixed,      // printed as laid out
  Variable,   // receives its caption from the engine state before each print
  PrintDate,  // the date of the moment of printing
  Supplement  // set from the user's settings and the calculation's design; blank until set
};

// One label of the report page. Positions and sizes are in 1/96 inch, measured from the
// top-left corner of the sheet. A label with autoSize grows to the right to fit its text; any
// other label has a fixed box and wraps its text at the box width. Every label is left-aligned
// with black text on an opaque white background.
struct ReportLabel {
  const char* name;
  int left;
  int top;
  int width;
  int height;
  const char* fontFamily;
  int pointSize;
  bool bold;
  bool underline;
  bool autoSize;
  LabelRole role;
  const char* text;  // UTF-8; for variable labels a placeholder that never prints
};
