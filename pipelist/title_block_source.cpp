#include "pipelist/title_block_source.h"

#include <QSettings>

TitleBlock TitleBlockFromSettings() {
  const QSettings settings;
  TitleBlock title;
  title.organisation = settings.value(QStringLiteral("Organisation/Name")).toString();
  title.engineer = settings.value(QStringLiteral("Organisation/Engineer")).toString();
  title.project = settings.value(QStringLiteral("Organisation/Project")).toString();
  title.date = QDate::currentDate();
  return title;
}
