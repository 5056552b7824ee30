#pragma once

#include <ostream>

#include <QString>

// Readable failure messages for Qt texts. Every test file that compares QStrings includes this,
// so that all of them print texts the same way.
inline void PrintTo(const QString& text, std::ostream* out) {
  *out << '"' << text.toStdString() << '"';
}
