#pragma once

class CalcEngine;
class ReportPage;

// Sets all 28 variable labels of the page from the current mode's parameter set and flags:
// the mode title, the object block, the input rows and the results. Numbers print with one
// decimal and a decimal comma; diameters and thicknesses in millimetres. Computes nothing.
void FillReport(const CalcEngine& engine, ReportPage& page);
