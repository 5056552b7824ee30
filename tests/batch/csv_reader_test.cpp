// The bytes a CSV line is cut at and a written cell takes care of, and the UTF-8 check, wherever
// they stand.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "batch/csv.h"
#include "batch/line_reader.h"
#include "batch/text_encoding.h"
#include "text/csv_cell.h"

namespace {

// The cells of a text's second record, the first being its header; none when it has no second.
std::vector<std::string> SecondRecordCells(const std::string& text) {
  LineReader lines(text);
  CsvReader reader(lines);
  InputRecord record;
  std::vector<std::string> cells;
  if (!reader.Next(record) || !reader.Next(record)) return cells;
  for (const InputCell& cell : record.cells) cells.push_back(cell.text);
  return cells;
}

// A byte that needs care must be found wherever it stands: first, last, alone, in texts of any
// length.
TEST(CsvByteScans, ASpecialByteIsFoundAtEveryPlace) {
  for (std::size_t size = 1; size <= 19; ++size) {
    for (std::size_t at = 0; at < size; ++at) {
      SCOPED_TRACE(testing::Message() << "size " << size << ", at " << at);
      for (const char special : {';', '"', '\r', '\n', '\0'}) {
        std::string cell(size, 'a');
        cell[at] = special;
        std::string written;
        AppendCsvCell(written, cell);
        EXPECT_NE(written, cell) << "byte " << int(special) << " written as it is";
      }
      std::string line(size, 'a');
      line[at] = ';';
      const std::vector<std::string> cells = SecondRecordCells("h\n" + line + "\n");
      ASSERT_EQ(cells.size(), 2u);
      EXPECT_EQ(cells[0].size(), at);

      std::string text(size, 'a');
      text[at] = '\xFF';
      EXPECT_FALSE(IsValidUtf8(text));
      text.replace(at, 1, "Ж");
      EXPECT_TRUE(IsValidUtf8(text));
    }
    std::string plain(size, 'a');
    std::string written;
    AppendCsvCell(written, plain);
    EXPECT_EQ(written, plain);
  }
}

// A line is cut at all its separators, one after another or between other texts: ':' and '<'
// stand next to ';' in the code table, and Cyrillic letters are two bytes each.
TEST(CsvByteScans, EverySeparatorInAWordCutsACell) {
  const std::string fillers[] = {"a", ":", "<", "Ж", ":<"};
  for (std::size_t size = 1; size <= 19; ++size) {
    for (const std::string& filler : fillers) {
      for (std::size_t step = 1; step <= 3; ++step) {
        std::string line;
        for (std::size_t i = 0; i < size; ++i) line += i % step == 0 ? std::string(";") : filler;
        SCOPED_TRACE(line);
        std::vector<std::string> expected(1);
        for (const char c : line) {
          if (c == ';') {
            expected.emplace_back();
          } else {
            expected.back() += c;
          }
        }
        EXPECT_EQ(SecondRecordCells("h\n" + line + "\n"), expected);
      }
    }
  }
}

// The validity of a sequence must not depend on the way the check takes to it: after any run of
// ASCII, and for the two-byte letters it passes quickly as much as for the rest.
TEST(Utf8Validity, EverySequenceRuleWhereverTheSequenceStands) {
  struct Case {
    const char* bytes;
    bool valid;
    const char* why;
  };
  const Case cases[] = {
      {"\xC2\x80", true, "the lowest two-byte sequence"},
      {"\xDF\xBF", true, "the highest two-byte sequence"},
      {"\xD0\xA6\xD0\xB5\xD1\x85", true, "Cyrillic letters"},
      {"\xC1\xBF", false, "an overlong two-byte form"},
      {"\xC2", false, "a lead byte at the end"},
      {"\xC2\x41", false, "a lead byte before ASCII"},
      {"\xC2\xC2\x80", false, "a lead byte before another lead byte"},
      {"\x80", false, "a continuation byte alone"},
      {"\xE0\xA0\x80", true, "the lowest three-byte sequence"},
      {"\xE0\x9F\xBF", false, "an overlong three-byte form"},
      {"\xED\xA0\x80", false, "a surrogate"},
      {"\xF4\x8F\xBF\xBF", true, "the highest code point"},
      {"\xF4\x90\x80\x80", false, "above the highest code point"},
  };
  for (const Case& c : cases) {
    for (std::size_t ascii = 0; ascii <= 10; ++ascii) {
      SCOPED_TRACE(testing::Message() << c.why << " after " << ascii << " ASCII bytes");
      EXPECT_EQ(IsValidUtf8(std::string(ascii, 'a') + c.bytes + "z"), c.valid);
    }
  }
}

}  // namespace
