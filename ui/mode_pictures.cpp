/*
 * Holds the place, mode number and shortcut of each mode picture, and loads a picture by a file
 * name built from the mode, so mode 3 gives regim3.jpg.
 */
#include "ui/mode_pictures.h"

#include <string>

#include "ui/window_pictures.h"

const std::array<ModePictureRow, kModePictureCount> ModePictureTable{{
    {"Regim1", {16, 408, 138, 105}, 1, "Alt+1"},
    {"Regim2", {224, 226, 139, 105}, 2, "Alt+2"},
    {"Regim3", {16, 226, 138, 105}, 3, "Alt+3"},
    {"Regim4", {224, 408, 138, 105}, 4, "Alt+4"},
    {"Regim5", {120, 317, 138, 105}, 5, "Alt+5"},
}};

QPixmap ModePicture(int mode, QSize size) {
  const std::string fileName = "regim" + std::to_string(mode) + ".jpg";
  return WindowPicture(fileName.c_str(), size);
}
