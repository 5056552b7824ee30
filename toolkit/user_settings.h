#pragma once

#include <memory>

#include <QString>
#include <QStringList>

#include "fields/design_settings.h"

class QSettings;

// The user's settings kept between runs: an INI file, lavior/lavior.ini under the user's
// configuration folder ($XDG_CONFIG_HOME, else ~/.config). Any window of the program reads them
// here; the «Параметры» dialog writes them.
//
// Keys (all optional; a missing or unreadable one is the default, so an old or hand-edited
// file never stops the program, and is said once at start):
//   [norms]        base = snip | sp61; k_supports, alpha, k_region = a number, or absent for
//                  the code's default
//   [product]      compaction = K_c; stock_mm = thicknesses in mm, blank-separated, rising;
//                  name, document = the product's name and its document, for the materials list
//   [organisation] name, address, engineer, project, code = texts (code: the documents' шифр)
// Numbers are written with a decimal point.

// The settings as saved; the defaults where nothing is saved yet. A value the file holds that
// the dialog would not take (out of its range, not a number, a text with control characters)
// is the default instead, or the text without those characters, and is named in setAside with
// its key and why, when given.
DesignSettings LoadUserSettings(QStringList* setAside = nullptr);

// The message said once at start when values of the settings file were set aside.
QString SettingsSetAsideText(const QStringList& setAside);

// Writes the settings; false with the reason (in Russian) when the file could not be written.
bool SaveUserSettings(const DesignSettings& settings, QString* error = nullptr);

// The file the settings live in.
QString UserSettingsFile();

// What the windows keep between runs for themselves (sizes, column widths, the lists opened
// last): beside the settings, in lavior/window-state.ini, apart from the user's own choices.
std::unique_ptr<QSettings> OpenWindowState();
