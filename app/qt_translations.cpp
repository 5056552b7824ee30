#include "app/qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

bool InstallQtRussianTranslations(QCoreApplication& app) {
  const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
  // qtbase_ru holds the widgets' and print dialog's texts; qt_ru is the catalogue that older Qt
  // installations ship in its place.
  for (const char* catalogue : {"qtbase_ru", "qt_ru"}) {
    auto* translator = new QTranslator(&app);
    if (translator->load(QString::fromLatin1(catalogue), folder) && app.installTranslator(translator)) {
      return true;
    }
    delete translator;
  }
  return false;
}
