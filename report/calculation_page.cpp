/*
 * Runs three fillers over one page, each writing labels of its own; a null design is passed on and
 * leaves its two lines blank.
 */
#include "report/calculation_page.h"

#include "fields/report_values.h"
#include "report/fill_report.h"

void FillCalculationPage(const ReportValues& values, const Design* design, const OrganisationDetails& organisation,
                         ReportPage& page) {
  FillReport(values, page);
  FillDesign(design, values.mode, page);
  FillOrganisation(organisation, page);
}
