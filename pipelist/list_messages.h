#pragma once

#include <cstddef>

#include <QString>

#include "batch/fault.h"

// The list window's messages about its autosave copies and about lists that cannot be opened,
// in Russian, built from their facts. A list is named by its file name, a list never saved as
// «Новая ведомость».

// Said once when the autosave copy cannot be written; the copy is tried again every minute.
QString AutosaveFailedText(const QString& folder, const Fault& why);

// A recovered copy holds fewer rows or bytes than were written to it. With a list file the
// copy is opened as a new list, so that Ctrl+S cannot write it over that file.
QString IncompleteCopyText(const QString& listName, bool hasListFile, std::size_t rowsWritten,
                           std::size_t rowsRead);

// A copy that could not be read, kept under a new name and not offered again.
QString DamagedCopyText(const QString& listName, const Fault& why, const QString& keptAs);

// The list did not fit in memory; the other windows are as they were.
QString OutOfMemoryText(const QString& listName, qint64 fileBytes);
