#pragma once

#include <QPixmap>

// A picture of the window from the program's resources (":/pictures/<fileName>"). A picture that
// cannot be loaded gives a null pixmap (the loader has said why on standard error), and its
// control then shows its plain ground.
QPixmap WindowPicture(const char* fileName);

// The same picture brought to a control's size, for the pictures that fill their control.
QPixmap WindowPicture(const char* fileName, QSize size);

// The middle part of a picture larger than a control, the size of the control; the picture
// itself where it is not larger. An odd surplus leaves one more row or column at the end.
QPixmap CentredPart(const QPixmap& picture, QSize size);
