#pragma once

#include <sys/types.h>

#include <optional>
#include <string>

// Which file a name means, after following symbolic links: two names are the same file when
// they give the same identity, however differently they are written ("out.csv", "./out.csv",
// a link to it, /dev/stdout for what standard output is).
struct FileIdentity {
  dev_t device = 0;
  ino_t inode = 0;
  // For a file not made yet: its name in the folder that device and inode are of.
  std::string newName;

  bool operator==(const FileIdentity&) const = default;
};

// nullopt when neither the file nor its folder can be found.
std::optional<FileIdentity> IdentityOfPath(const std::string& path);
std::optional<FileIdentity> IdentityOfDescriptor(int descriptor);
