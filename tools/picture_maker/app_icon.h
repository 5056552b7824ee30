#pragma once

#include <QImage>

enum class IconCorners { Square, Rounded };

// The program's icon at `side` pixels: the cross-section of an insulated pipe (steel pipe, thick
// orange mineral-wool layer, grey metal cover) on a slate tile. Rounded corners are transparent;
// a square tile suits formats without transparency.
QImage PaintAppIcon(int side, IconCorners corners);
