#pragma once

#include <memory>
#include <string>

#include "result_writer.h"

class TemporaryFile;

// The results' destination.
//
// A regular file (new or existing) is written under a temporary name in its own folder and
// renamed over the target only by Commit, so a failed, interrupted or disk-full run leaves any
// earlier file as it was and no partial one; the file keeps its permission bits. A symbolic link
// is followed and its target replaced the same way in the target's folder. A device, a FIFO or a
// socket is written straight: it is never replaced by a file. A read-only file is refused.
class OutputFile : public ByteSink {
 public:
  static std::unique_ptr<OutputFile> StandardOutput();
  // nullptr and the reason when the target cannot be written.
  static std::unique_ptr<OutputFile> Create(const std::string& path, Fault& error);

  ~OutputFile() override;
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;

  bool Write(std::string_view bytes, Fault& error) override;

  // A file for a library that writes by name (the workbook writer): the temporary file, or for
  // a target written straight a scratch file whose bytes Sync passes on. "" and the reason when
  // none can be made.
  std::string FileForLibrary(Fault& error);

  // Puts the written bytes on the disk and closes the file: the part of a commit that can fail
  // for want of room, done for every output before any of them is renamed.
  bool Sync(Fault& error);
  // Makes the written bytes the target's contents; false with the reason otherwise.
  bool Commit(Fault& error);

  // True once a write failed because the reader of a pipe went away (`| head`): the end of the
  // output, not a fault to report.
  bool ReaderLeft() const { return readerLeft_; }

  // What the messages call it: "standard output" or the path.
  const std::string& Name() const { return name_; }

 private:
  OutputFile(int descriptor, std::string name);

  bool CopyScratch(Fault& error);
  // "cannot write <name>: why".
  Fault CannotWrite(const Fault& why) const;

  int descriptor_;  // where Write puts the bytes
  std::string name_;
  int folder_ = -1;                           // the target's folder, for a replaced file
  std::string targetName_;                    // the target's name in it
  std::unique_ptr<TemporaryFile> temporary_;  // the replacement, until Commit
  std::unique_ptr<TemporaryFile> scratch_;    // a library's file for a target written straight
  int scratchFolder_ = -1;
  bool ownsDescriptor_ = false;
  bool standardOutput_ = false;
  bool synced_ = false;
  bool readerLeft_ = false;
};
