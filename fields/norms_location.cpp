#include "norms_location.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace {

bool HoldsTables(const std::filesystem::path& folder) {
  std::error_code error;
  return std::filesystem::is_regular_file(folder / kSp61TableFiles[0].fileName, error);
}

}  // namespace

NormsFolders NormsFoldersFor(std::string_view programFolder, const char* xdgDataHome, const char* home) {
  NormsFolders folders;
  const std::filesystem::path program(programFolder);
  folders.installed = (program / ".." / "share" / "lavior" / "norms").lexically_normal().string();
  for (const std::filesystem::path& candidate :
       {program / ".." / "share" / "lavior" / "norms", program / ".." / "norms"}) {
    if (HoldsTables(candidate)) {
      folders.shipped = candidate.lexically_normal().string();
      break;
    }
  }
  // As the desktop's base-directory rules have it: a relative XDG_DATA_HOME is ignored.
  if (xdgDataHome != nullptr && std::filesystem::path(xdgDataHome).is_absolute()) {
    folders.user = (std::filesystem::path(xdgDataHome) / "lavior" / "norms").string();
  } else if (home != nullptr && *home != '\0') {
    folders.user = (std::filesystem::path(home) / ".local" / "share" / "lavior" / "norms").string();
  }
  return folders;
}

const Sp61Norms& ProgramNormTables() {
  static const Sp61Norms tables = [] {
    std::error_code noProgramPath;
    return LoadNormsBesideProgram(
        std::filesystem::read_symlink("/proc/self/exe", noProgramPath).parent_path().string());
  }();
  return tables;
}

Sp61Norms LoadNormsBesideProgram(std::string_view programFolder) {
  const NormsFolders folders =
      NormsFoldersFor(programFolder, std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
  // Without the tables each message names the file where an installed program keeps it, not a
  // bare file name that says nothing of where it was looked for.
  return LoadSp61Norms(folders.shipped.empty() ? folders.installed : folders.shipped, folders.user);
}
