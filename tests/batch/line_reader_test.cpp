// How a CSV list's encoding is decided: once for the whole text, never line by line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "batch/line_reader.h"

namespace {

struct Reading {
  std::vector<std::string> lines;
  std::string error;
  bool windows1251 = false;
};

Reading ReadLines(const std::string& text) {
  LineReader reader(text);
  Reading reading;
  std::string_view line;
  while (reader.Next(line)) reading.lines.emplace_back(line);
  reading.error = reader.Error().english;
  reading.windows1251 = reader.SawWindows1251();
  return reading;
}

TEST(LineReaderEncoding, DecidedOnceFromTheFirstBlock) {
  // "Цех" is D6 E5 F5 in Windows-1251; "ВЁ" is C2 A8, which is also the UTF-8 of "¨".
  struct Case {
    const char* name;
    std::string text;
    std::vector<std::string> lines;
    std::string error;
    bool windows1251;
  };
  const Case cases[] = {
      {"UTF-8 throughout", "Цех;mode\nА-1;1\n", {"Цех;mode", "А-1;1"}, "", false},
      {"Windows-1251 throughout", "\xD6\xE5\xF5;mode\n\xC2\xA8;1\n", {"Цех;mode", "ВЁ;1"}, "", true},
      {"ASCII first, then Windows-1251", "mode;note\n1;\xD6\xE5\xF5\n", {"mode;note", "1;Цех"}, "", true},
      {"UTF-8 with one bad byte",
       "Цех;mode\nА-1;1\nБ\xFF;1\n",
       {"Цех;mode", "А-1;1"},
       "line 3 is not UTF-8, though the text is (by its start); save the file in one encoding",
       false},
      {"a byte-order mark and a bad byte in the first line",
       "\xEF\xBB\xBFЦех\xFF;mode\n",
       {},
       "line 1 is not UTF-8, though the text is (by its start); save the file in one encoding",
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Reading reading = ReadLines(c.text);
    EXPECT_EQ(reading.lines, c.lines);
    EXPECT_EQ(reading.error, c.error);
    EXPECT_EQ(reading.windows1251, c.windows1251);
  }
}

// A UTF-8 list whose first block is decided ASCII-first: the first non-ASCII line decides with
// what follows it, however far into the list it stands.
TEST(LineReaderEncoding, AFirstNonAsciiLineFarIntoTheListStillDecidesForTheRest) {
  std::string text;
  for (int i = 0; i < 20000; ++i) text += "1;1;350\n";
  text += "1;1;\xD6\xE5\xF5\n1;1;\xC2\xA8\n";
  const Reading reading = ReadLines(text);
  ASSERT_EQ(reading.lines.size(), 20002u);
  EXPECT_EQ(reading.lines[20000], "1;1;Цех");
  EXPECT_EQ(reading.lines[20001], "1;1;ВЁ");
}

}  // namespace
