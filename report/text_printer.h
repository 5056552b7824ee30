#pragma once

class QFont;
class QPrinter;
class QString;

// Prints a plain text in the given font on A4 sheets with the report's setup and margins, as
// many sheets as its lines take (blank lines at its end take none); long lines wrap at the
// margin and no line is split between sheets. Every sheet carries at its foot the caption (what
// the text is) on the left and "<n> из <count>" on the right, so that a loose sheet still says
// where it belongs. False with the reason (in Russian) in error.
bool PrintPlainText(QPrinter& printer, const QString& text, const QFont& font, const QString& sheetCaption,
                    QString* error);
