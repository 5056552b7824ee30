#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "fault.h"

// A file written under a temporary name (".<name>.part-XXXXXX") in the folder it is meant for,
// and renamed to its real name only when it is complete. Until then any signal that ends the
// run removes it (WatchSignals), so no partial file is ever left looking complete.
class TemporaryFile {
 public:
  // folder: an open descriptor of the folder; folderPath: how messages and writers that open
  // files by name reach it ("" or ending in "/"). The descriptor must outlive the file.
  static std::unique_ptr<TemporaryFile> Create(int folder, std::string folderPath, std::string_view name,
                                               Fault& error);
  ~TemporaryFile();
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;

  int Descriptor() const { return descriptor_; }
  // The path writers that open files by name use.
  std::string Path() const { return folderPath_ + name_; }

  // Puts the bytes on the disk and closes the file; false with errno set otherwise.
  bool SyncAndClose();
  // Closes the file without waiting for the disk; false with errno set when a write failed.
  bool Close();
  // Gives the file its name in the same folder: over an existing file when replace, otherwise
  // only a free name (false with errno EEXIST when taken). From then on it is no longer removed.
  bool RenameTo(const std::string& name, bool replace);

 private:
  TemporaryFile(int folder, std::string folderPath, std::string name, int descriptor, int slot);

  int folder_;
  std::string folderPath_;
  std::string name_;
  int descriptor_;
  int slot_;  // its place in the list the signal handler removes
  bool renamed_ = false;
};

// Ignores SIGPIPE (a write to a closed pipe then fails with EPIPE) and SIGXFSZ (a write past a
// file-size limit fails with EFBIG), and makes every terminating signal that can be caught
// remove the temporary files first. Called once, before any file is made.
void WatchSignals();
