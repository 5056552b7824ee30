#include "json_string.h"

#include <cstdint>

#include "byte_words.h"

namespace {

// The first character at or after from that JSON must escape (a control character, a quote, a
// backslash), or value.size(). Eight bytes are tested at a time: the explain file writes some
// kilobytes of labels a row, and almost none of them needs an escape.
std::size_t FirstToEscape(std::string_view value, std::size_t from) {
  std::size_t i = from;
  for (; i + 8 <= value.size(); i += 8) {
    const std::uint64_t word = byte_words::Load(value.data() + i);
    if (byte_words::HasBelow(word, 0x20) || byte_words::Has(word, '"') || byte_words::Has(word, '\\')) break;
  }
  for (; i < value.size(); ++i) {
    const auto c = static_cast<unsigned char>(value[i]);
    if (c < 0x20 || c == '"' || c == '\\') return i;
  }
  return value.size();
}

}  // namespace

void AppendJsonString(std::string& text, std::string_view value) {
  text += '"';
  std::size_t plain = 0;
  for (std::size_t i = FirstToEscape(value, 0); i < value.size(); i = FirstToEscape(value, i + 1)) {
    const char c = value[i];
    text.append(value, plain, i - plain);
    plain = i + 1;
    switch (c) {
      case '"': text += "\\\""; break;
      case '\\': text += "\\\\"; break;
      case '\n': text += "\\n"; break;
      case '\r': text += "\\r"; break;
      case '\t': text += "\\t"; break;
      default: {
        constexpr char kHex[] = "0123456789abcdef";
        text += "\\u00";
        text += kHex[(c >> 4) & 0xf];
        text += kHex[c & 0xf];
      }
    }
  }
  text.append(value, plain);
  text += '"';
}
