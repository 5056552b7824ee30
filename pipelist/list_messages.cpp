/*
 * Builds the texts of warning boxes from facts the caller passes in; nothing here shows a box or
 * changes a list.
 */
#include "pipelist/list_messages.h"

#include <QLocale>

namespace {

// Left without a capital, unlike Sentence() in list_document.cpp, because the texts put the reason
// after a colon and add the full stop themselves.
QString Reason(const Fault& why) {
  return QString::fromStdString(why.russian);
}

}  // namespace

QString AutosaveFailedText(const QString& folder, const Fault& why) {
  // Both values are filled in one pass, so a %2 inside the folder's name stays as text.
  return QStringLiteral(
             "Не удалось записать копию ведомости на случай сбоя в папку «%1»: %2.\n"
             "Пока копия не записана, после аварийного завершения программы несохранённые "
             "изменения не восстановить — сохраните ведомость (Ctrl+S). Программа будет "
             "пробовать записать копию каждую минуту и больше об этом не скажет.")
      .arg(folder, Reason(why));
}

// The two counts can be equal: ListDocument::Recover() also takes a copy for incomplete when
// sizeAsWritten is false.
QString IncompleteCopyText(const QString& listName, bool hasListFile, std::size_t rowsWritten,
                           std::size_t rowsRead) {
  QString text = QStringLiteral(
                     "Копия ведомости «%1» неполная: файл копии изменился после того, как "
                     "программа его записала (строк записано: %2, прочитано: %3).\n")
                     .arg(listName)
                     .arg(rowsWritten)
                     .arg(rowsRead);
  if (hasListFile) {
    text += QStringLiteral(
                "Копия открыта как новая ведомость, чтобы её нельзя было по ошибке сохранить "
                "поверх «%1»: проверьте строки и сохраните её под нужным именем.")
                .arg(listName);
  } else {
    text += QStringLiteral("Проверьте строки, прежде чем сохранять ведомость.");
  }
  return text;
}

QString DamagedCopyText(const QString& listName, const Fault& why, const QString& keptAs) {
  return QStringLiteral(
             "Копия ведомости «%1» не прочитана: %2.\n"
             "Она больше не будет предлагаться; файл копии сохранён как «%3».")
      .arg(listName, Reason(why), keptAs);
}

QString OutOfMemoryText(const QString& listName, qint64 fileBytes) {
  // Bytes are divided by 1 << 20 in floating point to keep one decimal: 1572864 gives «1,5», with
  // the Russian comma whatever the system locale.
  const QString megabytes =
      QLocale(QLocale::Russian).toString(static_cast<double>(fileBytes) / (1 << 20), 'f', 1);
  return QStringLiteral(
             "Ведомость «%1» не открыта: для неё не хватило памяти (файл — %2 МБ).\n"
             "Остальные окна не затронуты. Разделите список на файлы поменьше и откройте "
             "их по отдельности.")
      .arg(listName, megabytes);
}
