#pragma once

#include <QByteArray>
#include <QString>

#include "documents/page_model.h"

class QPagedPaintDevice;
class QPainter;
class QPrinter;

// Paints the sheets, one page each, with the painter already begun on device: every page is set
// to its sheet's size and orientation with no margins of the device's own, so what the model
// places inside the frame prints inside it.
void PaintDocument(const DocumentPages& pages, QPagedPaintDevice& device, QPainter& painter);

// The document printed through printer (a print dialog's choice); false with the reason.
bool PrintDocument(const DocumentPages& pages, QPrinter& printer, QString* error);

// The document as the bytes of a PDF file.
QByteArray DocumentPdf(const DocumentPages& pages, const QString& title);
