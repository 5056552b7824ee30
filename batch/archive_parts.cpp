/*
 * Reads the parts of a zip archive through libzip while holding down how much they may expand to.
 * Opening a part fixes its limit from what the workbook has left, and each block read is then
 * counted both for the part and for the whole archive, so later parts get a smaller allowance.
 * Reading a part whole uses the same stream and adds a second budget, for markup. A stream points
 * back to the ArchiveParts that opened it, which must therefore outlive the reading.
 */
#include "archive_parts.h"

#include <zip.h>

#include <algorithm>
#include <string_view>

#include "xlsx_reader.h"

namespace {

constexpr std::uint64_t kMebibyte = std::uint64_t{1} << 20;

// At least as many as the elements and attributes the XML text makes: every "<" that opens no
// end tag, comment or declaration, and every "=".
std::uint64_t MarkupCount(std::string_view xml) {
  // Counting too many is the harmless direction: in <a b="1">x=2</a> the "<" of the start tag and
  // both "=" give 3, though there is one element and one attribute. A "<" at the very end has no
  // next character to inspect and is counted.
  std::uint64_t count = 0;
  for (std::size_t i = 0; i < xml.size(); ++i) {
    if (xml[i] == '=') {
      ++count;
    } else if (xml[i] == '<' &&
               (i + 1 == xml.size() || (xml[i + 1] != '/' && xml[i + 1] != '!' && xml[i + 1] != '?'))) {
      ++count;
    }
  }
  return count;
}

}  // namespace

PartStream::~PartStream() {
  if (file_ != nullptr) zip_fclose(file_);
}

long PartStream::Read(char* block, std::size_t size, Fault& error) {
  const zip_int64_t got = zip_fread(file_, block, size);
  if (got < 0) {
    error = {"the part " + name_ + " is damaged", "часть " + name_ + " повреждена"};
    return -1;
  }
  // The check comes before the counters move, so a refused block is not charged. With a limit of
  // 100 and 90 bytes read, a block of 20 makes 110 and is refused, and read_ stays 90.
  if (read_ + static_cast<std::uint64_t>(got) > limit_) {
    error = parts_->TooLarge(name_, limit_);
    return -1;
  }
  read_ += static_cast<std::uint64_t>(got);
  parts_->used_ += static_cast<std::uint64_t>(got);
  return static_cast<long>(got);
}

bool ArchiveParts::Has(const std::string& name) const {
  // libzip returns an index, so 0 is a part that was found and only a negative number means
  // absence.
  return zip_name_locate(archive_, name.c_str(), 0) >= 0;
}

std::uint64_t ArchiveParts::LimitNow() const {
  // used_ grows only by blocks that passed their stream's limit, so with parts read one after
  // another the subtraction does not go below zero.
  return std::min(XlsxReader::kLargestPart, XlsxReader::kLargestWorkbook - used_);
}

Fault ArchiveParts::TooLarge(const std::string& name, std::uint64_t limit) const {
  // The limit itself tells which bound was hit: anything other than kLargestPart is the remainder
  // of the workbook's allowance. The second message therefore names the workbook's full maximum
  // and not that remainder.
  if (limit == XlsxReader::kLargestPart) {
    const std::string most = std::to_string(limit / kMebibyte);
    return {"the part " + name + " expands to more than " + most +
                " MiB, the most a workbook's part may hold here",
            "распакованная часть " + name + " больше " + most + " МиБ — больше, чем здесь допускается для части книги"};
  }
  const std::string most = std::to_string(XlsxReader::kLargestWorkbook / kMebibyte);
  return {"the workbook expands to more than " + most +
              " MiB, the most a workbook may hold here (at the part " + name + ")",
          "распакованная книга больше " + most + " МиБ — больше, чем здесь допускается (на части " + name + ")"};
}

bool ArchiveParts::Open(const std::string& name, PartStream& stream, Fault& error) {
  const std::uint64_t limit = LimitNow();
  zip_stat_t stat;
  zip_stat_init(&stat);
  if (zip_stat(archive_, name.c_str(), 0, &stat) != 0) {
    error = {"the part " + name + " is missing", "в книге нет части " + name};
    return false;
  }
  // The size the archive states is a claim: enough to refuse a part at once, never trusted.
  if ((stat.valid & ZIP_STAT_SIZE) != 0 && stat.size > limit) {
    error = TooLarge(name, limit);
    return false;
  }
  zip_file_t* file = zip_fopen(archive_, name.c_str(), 0);
  if (file == nullptr) {
    error = {"the part " + name + " cannot be read", "часть " + name + " не читается"};
    return false;
  }
  // The stream is touched only after the new part has opened, so a failed Open leaves it on its
  // earlier part. Closing the old file here lets one stream serve several parts in turn.
  if (stream.file_ != nullptr) zip_fclose(stream.file_);
  stream.parts_ = this;
  stream.file_ = file;
  stream.name_ = name;
  stream.limit_ = limit;
  stream.read_ = 0;
  return true;
}

bool ArchiveParts::Read(const std::string& name, std::string& contents, Fault& error) {
  PartStream stream;
  if (!Open(name, stream, error)) return false;
  contents.clear();
  char block[1 << 16];
  for (;;) {
    const long got = stream.Read(block, sizeof block, error);
    if (got < 0) {
      contents.clear();
      contents.shrink_to_fit();
      return false;
    }
    if (got == 0) break;
    contents.append(block, static_cast<std::size_t>(got));
  }
  // Each element and attribute takes a node of some 64 bytes once parsed, whatever few bytes
  // it was written in: this bounds the memory of a part of nothing but "<a/>".
  const std::uint64_t markup = MarkupCount(contents);
  // markup_ grows only after this test passes, so it never exceeds the maximum and the difference
  // cannot wrap. With a maximum of 10 and 7 already counted, a part with 4 is refused and markup_
  // stays 7, though its bytes remain charged to used_.
  if (markup > XlsxReader::kMostMarkup - markup_) {
    contents.clear();
    contents.shrink_to_fit();
    const std::string most = std::to_string(XlsxReader::kMostMarkup / 1000000);
    error = {"the workbook holds more than " + most +
                 " million elements and attributes, the most a workbook may hold here (at the part " + name +
                 ")",
             "в книге больше " + most + " млн элементов и атрибутов — больше, чем здесь допускается (на части " +
                 name + ")"};
    return false;
  }
  markup_ += markup;
  return true;
}
