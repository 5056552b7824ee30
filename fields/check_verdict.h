#pragma once

#include <string>

#include "engine/installed_check.h"

// The check at the installed thickness as a list's cell: «выполняется», «не выполняется: <the
// figures the window shows, e.g. q = 145 Вт/м > 139>», «не проверяется: <reason>».
std::string CheckVerdict(const InstalledCheck& check, int mode);
// The same, appended: a list's cell keeps its room from row to row.
void AppendCheckVerdict(std::string& out, const InstalledCheck& check, int mode);
