#include "input_signature.h"

#include <array>

namespace {

struct Signature {
  std::string_view bytes;
  const char* why;
};

// clang-format off
constexpr std::array<Signature, 4> kSignatures = {{
    {"\xFF\xFE", "the input is UTF-16 text; save it as CSV in UTF-8 (or Windows-1251)"},
    {"\xFE\xFF", "the input is UTF-16 text; save it as CSV in UTF-8 (or Windows-1251)"},
    {"\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1",
     "the input is an old Excel workbook (.xls), which is not read; save it as .xlsx or CSV"},
    {"PK\x03\x04",
     "the input is a ZIP archive (an XLSX workbook?), which cannot be read from standard input or a pipe; "
     "give the workbook's file name"},
}};
// clang-format on

}  // namespace

std::string RefusedTextStart(std::string_view firstBytes) {
  for (const Signature& signature : kSignatures) {
    if (firstBytes.starts_with(signature.bytes)) return signature.why;
  }
  // UTF-16 without a byte-order mark: every other byte of a Latin letter is 0.
  if (firstBytes.substr(0, 4).find('\0') != std::string_view::npos) {
    return "the input starts with NUL bytes: UTF-16 text or no text at all; save it as CSV in UTF-8";
  }
  const std::size_t lineEnd = firstBytes.find('\n');
  const std::size_t carriageReturn = firstBytes.find('\r');
  if (carriageReturn != std::string_view::npos && carriageReturn + 1 < firstBytes.size() &&
      firstBytes[carriageReturn + 1] != '\n' && carriageReturn < lineEnd) {
    return "line 1 ends in CR alone (an old Mac text); save the file with LF or CRLF line ends";
  }
  return "";
}
