#pragma once

#include <QString>

// A caption or hint as a screen reader should say it. The window writes degrees Celsius as "0С"
// after a blank or a bracket ("(0С)", "Вт/м 0С") and as "С" right after a number ("+55С"); both
// are said as "°C". What the window shows stays as it is.
QString SpokenUnits(const QString& text);
