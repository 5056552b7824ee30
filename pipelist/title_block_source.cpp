#include "pipelist/title_block_source.h"

#include "toolkit/user_settings.h"

TitleBlock TitleBlockFromSettings() {
  const OrganisationDetails organisation = LoadUserSettings().organisation;
  TitleBlock title;
  title.organisation = QString::fromStdString(organisation.organisation);
  title.engineer = QString::fromStdString(organisation.engineer);
  title.project = QString::fromStdString(organisation.project);
  title.date = QDate::currentDate();
  return title;
}
