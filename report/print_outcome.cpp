/*
 * Brackets a print job between a checked start and a checked end. BeginPrint opens the painter on
 * the printer, the caller draws, and EndPrint closes the painter and then looks for failures; each
 * returns false with a Russian reason that names the destination. A null error pointer only drops
 * the text.
 */
#include "report/print_outcome.h"

#include <QFileInfo>
#include <QPainter>
#include <QPrinter>
#include <QString>

namespace {

void SetError(QString* error, const QString& text) {
  if (error != nullptr) *error = text;
}

QString OutputName(const QPrinter& printer) {
  return printer.outputFileName().isEmpty() ? QStringLiteral("«%1»").arg(printer.printerName())
                                            : QStringLiteral("«%1»").arg(printer.outputFileName());
}

bool OutputFileWritten(const QPrinter& printer) {
  // No output file name means the job went to a printer, which leaves nothing on disk to inspect.
  if (printer.outputFileName().isEmpty()) return true;
  const QFileInfo file(printer.outputFileName());
  return file.isFile() && file.size() > 0;
}

}  // namespace

bool BeginPrint(QPainter& painter, QPrinter& printer, QString* error) {
  if (painter.begin(&printer)) return true;
  SetError(error, QStringLiteral("не удалось начать печать на %1").arg(OutputName(printer)));
  return false;
}

bool EndPrint(QPainter& painter, QPrinter& printer, QString* error) {
  // The painter must end first, since the state and file size checked below are final only once
  // the output is closed.
  const bool ended = painter.end();
  if (!ended || printer.printerState() == QPrinter::Error) {
    SetError(error, QStringLiteral("ошибка печати на %1").arg(OutputName(printer)));
    return false;
  }
  if (!OutputFileWritten(printer)) {
    SetError(error, QStringLiteral("файл %1 не записан").arg(OutputName(printer)));
    return false;
  }
  return true;
}
