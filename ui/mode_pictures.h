#pragma once

#include <array>

#include <QPixmap>

#include "engine/param_set.h"
#include "ui/control_rect.h"

// The five mode pictures on the left half of the window, hidden until the title screen ends; a
// click picks the mode.
struct ModePictureSpec {
  const char* name;
  ControlRect rect;
  int mode;
};

inline constexpr int kModePictureCount = kLastMode;
extern const std::array<ModePictureSpec, kModePictureCount> ModePictureTable;
inline constexpr const char* kModePictureHint = "Выбор типа расчета";

// The picture of a mode at the given size: the supplied artwork, or, when it cannot be loaded,
// the mode's heading words drawn on a ground of the mode's colours.
QPixmap ModePicture(int mode, QSize size);
