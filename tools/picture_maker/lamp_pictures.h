#pragma once

#include <QColor>
#include <QImage>

enum class LampState { Unlit, Lit };

// A 17 x 17 menu lamp on the given ground: a dark red disc when unlit, a red lamp with a yellow
// centre when lit.
QImage PaintLamp(LampState state, const QColor& ground);
