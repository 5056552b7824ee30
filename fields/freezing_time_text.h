#pragma once

#include <string>

// What mode 4 holds the time to the allowed ice against: the time without flow with the method's
// margin, «8 ч × 1,15 = 9,2 ч». limitHours: the check's limit; limitText: how it is printed.
std::string MarginedStopTime(double limitHours, const std::string& limitText);
