#pragma once

#include <sys/types.h>

#include <ctime>
#include <optional>
#include <string>

// What a list file was when the window last read or wrote it: which file (device and inode),
// how long, and when it last changed. Another difference on disk means someone else wrote it.
struct FileStamp {
  dev_t device = 0;
  ino_t inode = 0;
  off_t size = 0;
  timespec modified{};

  bool operator==(const FileStamp& other) const {
    return device == other.device && inode == other.inode && size == other.size &&
           modified.tv_sec == other.modified.tv_sec && modified.tv_nsec == other.modified.tv_nsec;
  }
};

// The stamp of the file a path names (links followed), or nothing when there is none.
std::optional<FileStamp> StampOf(const std::string& path);
