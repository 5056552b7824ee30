#pragma once

class QPainter;
class QPrinter;
class QString;

// Starting and finishing a painter on a printer, with the reason (in Russian) of a failure in
// error: the destination is named as the user chose it, a printer or a file.
bool BeginPrint(QPainter& painter, QPrinter& printer, QString* error);
// Ends the painter; a PDF file must then exist and hold something, since a PDF printer may end
// "successfully" without a usable file.
bool EndPrint(QPainter& painter, QPrinter& printer, QString* error);
