#pragma once

#include <QString>

#include "fields/design_settings.h"

// The user's settings kept between runs: an INI file, lavior/lavior.ini under the user's
// configuration folder ($XDG_CONFIG_HOME, else ~/.config). Any window of the program reads them
// here; the «Параметры» dialog writes them.
//
// Keys (all optional; a missing or unreadable one is the default, so an old or hand-edited
// file never stops the program):
//   [norms]        base = snip | sp61; k_supports, alpha, k_region = a number, or absent for
//                  the code's default
//   [product]      compaction = K_c; stock_mm = thicknesses in mm, blank-separated, rising
//   [organisation] name, address, engineer, project = texts
// Numbers are written with a decimal point.

// The settings as saved; the defaults where nothing is saved yet.
DesignSettings LoadUserSettings();

// Writes the settings; false with the reason (in Russian) when the file could not be written.
bool SaveUserSettings(const DesignSettings& settings, QString* error = nullptr);

// The file the settings live in.
QString UserSettingsFile();
