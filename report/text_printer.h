#pragma once

class QFont;
class QPrinter;
class QString;

// Prints a plain text in the given font on A4 sheets with the report's setup and margins, as
// many sheets as it takes; long lines wrap at the margin and no line is split between sheets.
// When it takes more than one sheet each carries "<n> из <count>" at its foot. False with the
// reason (in Russian) in error.
bool PrintPlainText(QPrinter& printer, const QString& text, const QFont& font, QString* error);
