#pragma once

#include <QImage>

// The title screen's illustration (338 x 431): an industrial plant with cooling towers and tall
// chimneys sending up tall plumes of white steam into a blue sky. White title text lies over its
// middle, so that band is kept mid-toned.
QImage PaintTitlePicture();
