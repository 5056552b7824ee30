#pragma once

// The --help text, in Russian and English.
extern const char* const kUsageText;
