/*
 * Takes a file's stamp with stat; any failure gives nothing, not just a missing file.
 */
#include "pipelist/file_stamp.h"

#include <sys/stat.h>

std::optional<FileStamp> StampOf(const std::string& path) {
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0) return std::nullopt;
  return FileStamp{status.st_dev, status.st_ino, status.st_size, status.st_mtim};
}
