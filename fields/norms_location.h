#pragma once

#include <string>
#include <string_view>

#include "engine/sp61_norms.h"

// Where the program finds the norm tables: the shipped ones beside it (installed in
// ../share/lavior/norms from the program's folder; in the build tree in ../norms), and the
// user's corrected copies in the user's data folder.
struct NormsFolders {
  std::string shipped;  // "" when neither place has the tables
  std::string installed;  // where an installed program's tables belong: named when none are found
  std::string user;     // $XDG_DATA_HOME/lavior/norms, else ~/.local/share/lavior/norms; "" without a home
};

// xdgDataHome and home as the environment gives them, or null.
NormsFolders NormsFoldersFor(std::string_view programFolder, const char* xdgDataHome, const char* home);

// The tables for a program in programFolder, with the user's folder from the environment. When
// no shipped tables are found, every table is missing and the messages say where it looked.
Sp61Norms LoadNormsBesideProgram(std::string_view programFolder);

// The tables beside the running program (found through /proc/self/exe), loaded on first use and
// kept for the process: the window, its lists and lavior-calc read the same files once.
const Sp61Norms& ProgramNormTables();
