#pragma once

#include <QImage>

// The picture button of a calculation mode (1..5): the mode's heading in dark bold type, centred on
// the ground of its kind (red-orange gradient, blue with bubbles, beige texture).
QImage PaintModePicture(int mode);
