#pragma once

struct Design;
struct OrganisationDetails;
struct ReportValues;
class ReportPage;

// The report page of one calculation, filled in one place for the window, a list row and
// lavior-calc alike: the inputs and results, the norm base and the product its result was
// calculated with (design: that calculation's, or nullptr for none), and the organisation's lines.
void FillCalculationPage(const ReportValues& values, const Design* design, const OrganisationDetails& organisation,
                         ReportPage& page);
