/*
 * Finds the program's directory through its /proc link and loads the norm tables from there once;
 * later calls return the same object.
 */
#include "pipelist/list_norms.h"

#include <filesystem>
#include <system_error>

#include "engine/sp61_norms.h"
#include "fields/norms_location.h"

const Sp61Norms& ListNormTables() {
  static const Sp61Norms tables = [] {
    std::error_code noProgramPath;
    return LoadNormsBesideProgram(
        std::filesystem::read_symlink("/proc/self/exe", noProgramPath).parent_path().string());
  }();
  return tables;
}
