#pragma once

#include <cstdint>
#include <string>

#include "fault.h"

struct zip;
struct zip_file;

class ArchiveParts;

// One part of an archive read block by block, against the most it may expand to.
class PartStream {
 public:
  PartStream() = default;
  PartStream(const PartStream&) = delete;
  PartStream& operator=(const PartStream&) = delete;
  ~PartStream();

  // The next bytes into the block: how many (0 at the end of the part), or -1 with the reason
  // when the part is damaged or expands beyond its limit.
  long Read(char* block, std::size_t size, Fault& error);

 private:
  friend class ArchiveParts;
  ArchiveParts* parts_ = nullptr;
  zip_file* file_ = nullptr;
  std::string name_;
  std::uint64_t limit_ = 0;
  std::uint64_t read_ = 0;
};

// The parts of one XLSX archive, each read against the most a part may expand to and all of them
// against the most a workbook may: the sizes an archive states are only claims.
class ArchiveParts {
 public:
  explicit ArchiveParts(zip* archive) : archive_(archive) {}

  bool Has(const std::string& name) const;

  // The part's bytes, whole; false with the reason when it is missing, broken or too large. A
  // part read whole is parsed whole, so its elements and attributes count against their limit.
  bool Read(const std::string& name, std::string& contents, Fault& error);

  // Opens the part to be read block by block; false with the reason.
  bool Open(const std::string& name, PartStream& stream, Fault& error);

 private:
  friend class PartStream;
  std::uint64_t LimitNow() const;
  Fault TooLarge(const std::string& name, std::uint64_t limit) const;

  zip* archive_;
  std::uint64_t used_ = 0;
  std::uint64_t markup_ = 0;
};
