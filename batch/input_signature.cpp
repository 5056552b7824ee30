/*
 * Judges a text's first bytes and returns the reason to refuse it, or an empty Fault. Known
 * leading bytes are tried first, then a NUL among the first four bytes, then a lone CR at the end
 * of the first line; the first test that matches decides the message.
 */
#include "input_signature.h"

#include <array>

namespace {

struct Signature {
  // Made from a plain literal, so a signature with a NUL in it would be cut short there.
  std::string_view bytes;
  const char* why;
  const char* whyRussian;
};

constexpr const char* kUtf16 = "the input is UTF-16 text; save it as CSV in UTF-8 (or Windows-1251)";
constexpr const char* kUtf16Russian = "это текст в UTF-16; сохраните его как CSV в UTF-8 (или Windows-1251)";

// clang-format off
constexpr std::array<Signature, 4> kSignatures = {{
    {"\xFF\xFE", kUtf16, kUtf16Russian},
    {"\xFE\xFF", kUtf16, kUtf16Russian},
    {"\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1",
     "the input is an old Excel workbook (.xls), which is not read; save it as .xlsx or CSV",
     "это книга старого формата Excel (.xls), она не читается; сохраните её как .xlsx или CSV"},
    {"PK\x03\x04",
     "the input is a ZIP archive (an XLSX workbook?), which cannot be read from standard input or a pipe; "
     "give the workbook's file name",
     "это архив ZIP (книга XLSX?), его нельзя прочитать со стандартного ввода или из канала; "
     "укажите имя файла книги"},
}};
// clang-format on

}  // namespace

Fault RefusedTextStart(std::string_view firstBytes) {
  for (const Signature& signature : kSignatures) {
    if (firstBytes.starts_with(signature.bytes)) return {signature.why, signature.whyRussian};
  }
  // UTF-16 without a byte-order mark: every other byte of a Latin letter is 0.
  if (firstBytes.substr(0, 4).find('\0') != std::string_view::npos) {
    return {"the input starts with NUL bytes: UTF-16 text or no text at all; save it as CSV in UTF-8",
            "файл начинается с байтов NUL: это текст в UTF-16 или вовсе не текст; сохраните его как CSV в UTF-8"};
  }
  const std::size_t lineEnd = firstBytes.find('\n');
  const std::size_t carriageReturn = firstBytes.find('\r');
  // A CR in the last byte given is let through, as the next byte may be an LF. With no LF, lineEnd
  // is npos, the largest value, so any CR lies before it: "a\rb" is refused, "a\r\nb" is not.
  if (carriageReturn != std::string_view::npos && carriageReturn + 1 < firstBytes.size() &&
      firstBytes[carriageReturn + 1] != '\n' && carriageReturn < lineEnd) {
    return {
        "line 1 ends in CR alone (an old Mac text); save the file with LF or CRLF line ends",
        "строка 1 оканчивается одиночным знаком CR (текст старого Mac); сохраните файл с концами строк LF или CRLF"};
  }
  return {};
}
