#pragma once

#include <QColor>
#include <QImage>

// The window background (800 x 600): a fine-grained texture, light grey on the left turning to
// orange on the right.
QImage PaintBackground();

// The mean colour of the background's left part, where the menu lamps sit: the ground of the lamp
// pictures, so that they blend in.
QColor BackgroundLeftGrey();
