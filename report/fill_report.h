#pragma once

struct ReportValues;
class ReportPage;

// Sets all 28 variable labels of the page from what one mode holds after its calculation:
// the mode title, the object block, the input rows and the results. Numbers print with one
// decimal and a decimal comma; diameters and thicknesses in millimetres. Computes nothing.
void FillReport(const ReportValues& values, ReportPage& page);
