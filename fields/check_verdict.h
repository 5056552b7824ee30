#pragma once

#include <string>

#include "engine/installed_check.h"

// The check at the installed thickness in a few words, for a list cell or the line under the
// result: what was found against what it is held to, with one decimal:
//   mode 1 "q = 131,0 Вт/м ≤ 139,0", mode 2 "t п = 16,2 °C ≥ t р 14,1 °C",
//   mode 3 "t п = 48,2 °C > 45,0 °C", mode 4 "замерзание через 10,2 ч < 12,0 ч".
// "" when the design was not checked.
std::string CheckFigures(const InstalledCheck& check, int mode);

// «выполняется», «не выполняется: <figures>», «не проверяется: <reason>».
std::string CheckVerdict(const InstalledCheck& check, int mode);
