/*
 * Turns a list's details into the fields of a title block, and the settings into such details. The
 * date passes between the two as text and is cut by position, so dd.MM.yyyy prints as MM.yy.
 */
#include "documents/document_details.h"

#include <QDate>

TitleBlockFields DocumentDetails::TitleFields(const char* documentName) const {
  TitleBlockFields fields;
  fields.code = organisation.code;
  fields.project = organisation.project;
  fields.documentName = documentName;
  fields.organisation = organisation.organisation;
  fields.stage = stage;
  fields.engineer = organisation.engineer;
  // The «Дата» cell of the block is 10 mm wide: month and year, as design documents date it.
  if (date.size() == 10) fields.date = date.substr(3, 3) + date.substr(8, 2);
  return fields;
}

DocumentDetails DetailsFromSettings(const DesignSettings& settings, std::string listName) {
  DocumentDetails details;
  details.organisation = settings.organisation;
  details.productName = settings.productName;
  details.productDocument = settings.productDocument;
  details.listName = std::move(listName);
  // Keep this pattern ten characters long: TitleFields leaves the date empty at any other length.
  details.date = QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")).toStdString();
  return details;
}
