#pragma once

#include <array>

#include <QPixmap>

#include "fields/param_set.h"
#include "ui/control_rect.h"

// The five mode pictures on the left half of the window, hidden until the title screen ends; a
// click, or the picture's key, picks the mode.
struct ModePictureRow {
  const char* name;
  ControlRect rect;
  int mode;
  const char* shortcut;  // as QKeySequence reads it
};

inline constexpr int kModePictureCount = kLastMode;
extern const std::array<ModePictureRow, kModePictureCount> ModePictureTable;
inline constexpr const char* kModePictureHint = "Выбор типа расчета";

// The picture of a mode at the given size (regim<mode>.jpg of the window's pictures).
QPixmap ModePicture(int mode, QSize size);
