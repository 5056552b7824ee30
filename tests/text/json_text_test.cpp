#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "text/json_string.h"
#include "text/text_buffer.h"

namespace {

// Each byte on its own: what the escaper, which copies plain runs whole, must give.
std::string EscapedByteByByte(std::string_view value) {
  std::string out = "\"";
  for (const char c : value) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"') {
      out += "\\\"";
    } else if (c == '\\') {
      out += "\\\\";
    } else if (c == '\n') {
      out += "\\n";
    } else if (c == '\r') {
      out += "\\r";
    } else if (c == '\t') {
      out += "\\t";
    } else if (byte < 0x20) {
      constexpr char kHex[] = "0123456789abcdef";
      out += "\\u00";
      out += kHex[byte >> 4];
      out += kHex[byte & 0xf];
    } else {
      out += c;
    }
  }
  return out + "\"";
}

}  // namespace

TEST(TextBuffer, PiecesOfAnySizeComeOutWholeAcrossGrowth) {
  // Starting with no room, with one byte and with room to spare: every growth keeps what was
  // written before it, and what Room gave is written in place.
  for (const std::size_t initialRoom : {0, 1, 4096}) {
    SCOPED_TRACE(initialRoom);
    TextBuffer buffer(initialRoom);
    std::string expected;
    for (std::size_t size = 0; size < 3000; size += 7) {
      const std::string piece(size, static_cast<char>('a' + size % 26));
      buffer.Append(piece);
      buffer.Append(';');
      char* at = buffer.Room(2);
      at[0] = '<';
      at[1] = '>';
      buffer.Advance(at + 2);
      expected += piece + ";<>";
    }
    EXPECT_EQ(buffer.View(), expected);
    buffer.Clear();
    EXPECT_TRUE(buffer.Empty());
    buffer.Append("again");
    EXPECT_EQ(buffer.Text(), "again");
  }
}

TEST(JsonString, EscapesWhatJsonMustWhereverItStandsInAWord) {
  // Every byte that needs an escape, at each place of two eight-byte words, between plain
  // Latin and Cyrillic text and bytes that need none (DEL, a space, a slash).
  const std::string special[] = {"\"", "\\", "\n", "\r", "\t", std::string(1, '\0'), "\x01", "\x1f"};
  const std::string filler = "a\x7f /Ж";
  for (const std::string& escape : special) {
    for (std::size_t place = 0; place < 17; ++place) {
      std::string value;
      while (value.size() < place) value += filler[value.size() % filler.size()];
      value += escape;
      value += "тепловой";
      TextBuffer text;
      AppendJsonString(text, value);
      ASSERT_EQ(text.View(), EscapedByteByByte(value)) << "place " << place;
    }
  }
  TextBuffer empty;
  AppendJsonString(empty, std::string_view());  // no data at all
  empty.Append(std::string_view());
  EXPECT_EQ(empty.View(), "\"\"");
  // All escapes: the text grows to six times its size and two quotes.
  const std::string controls(1000, '\x02');
  TextBuffer worst;
  AppendJsonString(worst, controls);
  EXPECT_EQ(worst.Size(), 6 * controls.size() + 2);
  EXPECT_EQ(worst.View(), EscapedByteByByte(controls));
}
