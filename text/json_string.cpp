#include "json_string.h"

#include <algorithm>
#include <cstring>

namespace {

// The first character at or after from that JSON must escape (a control character, a quote, a
// backslash), or value.size().
std::size_t FirstToEscape(std::string_view value, std::size_t from) {
  const auto needsEscape = [](char c) {
    return static_cast<unsigned char>(c) < 0x20 || c == '"' || c == '\\';
  };
  return static_cast<std::size_t>(
      std::find_if(value.begin() + static_cast<std::ptrdiff_t>(from), value.end(), needsEscape) -
      value.begin());
}

}  // namespace

void AppendJsonString(TextBuffer& text, std::string_view value) {
  // Room for the worst case, each byte written as \u00XX, and the quotes.
  char* at = text.Room(6 * value.size() + 2);
  *at++ = '"';
  std::size_t plain = 0;
  const auto copyPlain = [&](std::size_t end) {
    if (end == plain) return;  // an empty text's data may be null, which memcpy must not be given
    std::memcpy(at, value.data() + plain, end - plain);
    at += end - plain;
  };
  for (std::size_t i = FirstToEscape(value, 0); i < value.size(); i = FirstToEscape(value, i + 1)) {
    const char c = value[i];
    copyPlain(i);
    plain = i + 1;
    *at++ = '\\';
    switch (c) {
      case '"': *at++ = '"'; break;
      case '\\': *at++ = '\\'; break;
      case '\n': *at++ = 'n'; break;
      case '\r': *at++ = 'r'; break;
      case '\t': *at++ = 't'; break;
      default: {
        constexpr char kHex[] = "0123456789abcdef";
        std::memcpy(at, "u00", 3);
        at[3] = kHex[(c >> 4) & 0xf];
        at[4] = kHex[c & 0xf];
        at += 5;
      }
    }
  }
  copyPlain(value.size());
  *at++ = '"';
  text.Advance(at);
}
