// The readers of lavior-calc's input fed seeds and thousands of mutations of them. Built in the
// sanitizer build as well, where any read out of bounds, overflow or leak fails the run; here
// the readers must also end, and hand on only rows that keep their promises: line numbers in
// range, at most a worksheet's columns, texts in valid UTF-8.
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <limits>
#include <random>
#include <string>
#include <vector>

#include "batch/csv.h"
#include "batch/line_reader.h"
#include "batch/text_encoding.h"
#include "batch/xlsx_reader.h"
#include "workbook_fixture.h"

namespace {

using namespace batch_test;

// The mutations of one run: fixed, so a failure is repeated by running the test again.
constexpr unsigned kSeed = 15;
constexpr int kTextMutations = 10000;
constexpr int kWorkbookMutations = 1500;

// Bytes that steer the readers: separators, quotes, line ends, NUL, bytes of UTF-8 and of
// Windows-1251, and pieces of XML and of cell references.
const std::vector<std::string> kPieces = {";",
                                          ",",
                                          "\t",
                                          "\"",
                                          "\"\"",
                                          "\n",
                                          "\r",
                                          "\r\n",
                                          std::string(1, '\0'),
                                          "\xFF",
                                          "\xD0",
                                          "\xC2\xA8",
                                          "\xEF\xBB\xBF",
                                          "\xF0\x9F",
                                          "<",
                                          ">",
                                          "&#0;",
                                          "&amp;",
                                          "</row>",
                                          "<row r=\"0\">",
                                          "<c r=\"XFE1\">",
                                          "<c r=\"A99999999999999999999\">",
                                          "t=\"s\"",
                                          "<f>1</f>",
                                          "<v>",
                                          "</v>",
                                          "99999999999999999999",
                                          "-1",
                                          "1E308",
                                          "nan"};

std::string Mutated(std::string bytes, std::mt19937& random) {
  const int count = 1 + static_cast<int>(random() % 6);
  for (int i = 0; i < count; ++i) {
    const std::size_t at = bytes.empty() ? 0 : random() % (bytes.size() + 1);
    switch (random() % 5) {
      case 0:
        if (at < bytes.size()) bytes[at] = static_cast<char>(random() & 0xFF);
        break;
      case 1: bytes.insert(at, kPieces[random() % kPieces.size()]); break;
      case 2: bytes.erase(at, random() % 16); break;
      case 3:  // a piece repeated: long cells, long lines, many rows
        if (at < bytes.size()) {
          const std::string piece = bytes.substr(at, 1 + random() % 32);
          for (int k = static_cast<int>(random() % 64); k > 0; --k) bytes.insert(at, piece);
        }
        break;
      default: bytes.insert(at, 1, static_cast<char>(random() & 0xFF));
    }
  }
  return bytes;
}

// An in-memory file with the bytes, as the readers get a descriptor.
void ExpectRowsKeepTheirPromises(RecordSource& reader, std::int64_t mostLine) {
  InputRecord record;
  int rows = 0;
  while (reader.Next(record)) {
    ASSERT_LT(++rows, 1000000) << "the reader does not end";
    EXPECT_GE(record.line, 1);
    EXPECT_LE(record.line, mostLine);
    EXPECT_LE(record.cells.size(), static_cast<std::size_t>(XlsxReader::kMostColumns));
    for (const InputCell& cell : record.cells) EXPECT_TRUE(IsValidUtf8(cell.text)) << record.line;
  }
  // A reading that stopped says why in both languages: the list window shows the Russian.
  EXPECT_EQ(reader.Error().english.empty(), reader.Error().russian.empty()) << reader.Error().english;
}

TEST(ReaderFuzz, TheCsvReaderTakesAnyBytes) {
  const std::vector<std::string> seeds = {
      "mode;pipe;indoor;long_service;air_temp;pipe_diameter_mm;coolant_temp;channel_pipe_mm;supply_temp\n"
      "1;1;0;0;20;108;350;;\n1;0;1;1;20;;150;;\n5;;;0;;;;530;110\n",
      "mode,pipe,air_temp\r\n1,1,\"20,5\"\r\n\"a \"\"quoted\"\"\nline\",2,3\r\n",
      "\xEF\xBB\xBF\xD0\xA3\xD1\x87\xD0\xB0\xD1\x81\xD1\x82\xD0\xBE\xD0\xBA;mode\n\xD0\x90;1\n",
      "\xD0\xE0\xE7\xE4\xE5\xEB;mode\n\xD6\xE5\xF5;1\n",
      "mode\tpipe\n1\t1\n\n;;\n",
  };
  std::mt19937 random(kSeed);
  for (int i = 0; i < kTextMutations; ++i) {
    const std::string bytes = Mutated(seeds[random() % seeds.size()], random);
    SCOPED_TRACE(testing::PrintToString(bytes));
    if (i % 8 == 0) {
      // Through a descriptor, as a file or a pipe is read.
      const int descriptor = FileOfBytes(bytes);
      ASSERT_GE(descriptor, 0);
      LineReader lines(descriptor);
      CsvReader reader(lines);
      ExpectRowsKeepTheirPromises(reader, std::numeric_limits<std::int64_t>::max());
      ::close(descriptor);
    } else {
      LineReader lines(bytes);
      CsvReader reader(lines);
      ExpectRowsKeepTheirPromises(reader, std::numeric_limits<std::int64_t>::max());
    }
    if (testing::Test::HasFailure()) return;
  }
}

TEST(ReaderFuzz, TheWorkbookReaderTakesAnyWorkbook) {
  const std::string strings = "<sst><si><t>mode</t></si><si><r><t>pi</t></r><r><t>pe</t></r></si></sst>";
  const std::vector<std::string> sheets = {
      SheetOf({{"mode", "pipe", "coolant_temp", "note"}, {"1", "1", "350", ""}, {"5", "", "", "x"}}),
      WorksheetXml("<row r=\"1\"><c r=\"A1\" t=\"s\"><v>0</v></c><c r=\"C1\" t=\"s\"><v>1</v></c></row>"
                   "<row r=\"3\"><c r=\"A3\"><f>1+0</f><v>1</v></c><c t=\"b\"><v>1</v></c><c r=\"D3\" "
                   "t=\"str\"><f>A3</f><v>1</v></c></row><row><c t=\"e\"><v>#DIV/0!</v></c></row>"),
  };
  std::mt19937 random(kSeed);
  for (int i = 0; i < kWorkbookMutations; ++i) {
    // Mostly the XML inside a whole archive; sometimes the archive's own bytes.
    WorkbookParts parts = WorkbookOf(sheets[random() % sheets.size()], strings);
    std::string archive;
    if (i % 4 == 3) {
      archive = Mutated(ZipBytes(parts), random);
    } else {
      std::string& part = parts[random() % parts.size()].second;
      part = Mutated(part, random);
      archive = ZipBytes(parts);
    }
    SCOPED_TRACE(i);
    const int descriptor = FileOfBytes(archive);
    ASSERT_GE(descriptor, 0);
    XlsxReader reader;
    Fault error;
    if (reader.Open(descriptor, error)) {
      ExpectRowsKeepTheirPromises(reader, XlsxReader::kMostRows);
    } else {
      // Said in both languages: the list window shows the Russian.
      EXPECT_FALSE(error.english.empty());
      EXPECT_FALSE(error.russian.empty()) << error.english;
    }
    ::close(descriptor);
    if (testing::Test::HasFailure()) return;
  }
}

}  // namespace
