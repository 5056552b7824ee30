#pragma once

#include <memory>
#include <string>

#include "result_writer.h"

// The results' destination. A file is written under a temporary name in its own folder and
// renamed over the target only by Commit, so a failed, interrupted (SIGINT, SIGTERM, SIGHUP) or
// disk-full run leaves any earlier file as it was and no partial one.
class OutputFile : public ByteSink {
 public:
  static std::unique_ptr<OutputFile> StandardOutput();
  // nullptr and the reason when no temporary file can be made beside the target.
  static std::unique_ptr<OutputFile> Create(const std::string& path, std::string& error);

  ~OutputFile() override;
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;

  bool Write(std::string_view bytes, std::string& error) override;

  // Puts the written bytes on the disk and closes the file: the part of a commit that can fail
  // for want of room, done for every output before any of them is renamed.
  bool Sync(std::string& error);
  // Makes the written bytes the target's contents; false with the reason otherwise.
  bool Commit(std::string& error);

  // What the messages call it: "standard output" or the path.
  const std::string& Name() const { return name_; }
  // The temporary file, for writers that open files by name ("" for standard output).
  const std::string& TemporaryPath() const { return temporaryPath_; }

 private:
  OutputFile(int descriptor, std::string name, std::string temporaryPath, int pendingSlot);

  int descriptor_;
  std::string name_;
  std::string temporaryPath_;
  int pendingSlot_;  // where the signal handler finds the temporary file, -1 for none
  bool synced_ = false;
  bool committed_ = false;
};
