#pragma once

#include <string>

// The system's reason for an errno value in Russian: the reasons a user meets when opening and
// saving files in words, any other by its number with the system's English text.
std::string RussianSystemReason(int error);
