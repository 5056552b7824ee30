#pragma once

struct Design;
struct OrganisationDetails;
struct ReportValues;
class ReportPage;

// Sets all 28 variable labels of the page from what one mode holds after its calculation:
// the mode title, the object block, the input rows and the results. Numbers print with one
// decimal and a decimal comma; diameters and thicknesses in millimetres. Computes nothing.
void FillReport(const ReportValues& values, ReportPage& page);

// The organisation's lines of the footer: the organisation, its address, «Инженер: …» and
// «Проект: …». An empty detail prints nothing.
void FillOrganisation(const OrganisationDetails& details, ReportPage& page);

// Beside the headings: the heat-flux norms the calculation was sized to (modes 1 and 5) and the
// product to order with its check (design_line.h). Without a design (none calculated under the
// present settings) both print nothing.
void FillDesign(const Design* design, int mode, ReportPage& page);
