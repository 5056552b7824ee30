#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "input_record.h"

// The first worksheet of an XLSX workbook, row by row: numbers at full precision (the shortest
// text that reads back as the same double, with a decimal comma), texts as they are, each cell
// in the column its reference names (a cell the sheet leaves out is empty). A formula without a
// stored result and a shared string that does not exist mark the row with a problem naming the
// cell; a text that is not UTF-8 comes with U+FFFD for the bytes that are not.
//
// A workbook is a ZIP archive whose sizes are only claims: every part is read against a limit
// of what it may expand to, and all parts together against another, far above any pipe list.
// The sheet is held in memory (about six times its size); so that a forged workbook cannot claim
// much more, the elements and attributes of all parts together are limited too. 100 000 rows
// like the README's example, as LibreOffice saves them, take 33 MiB and 3,6 million elements
// and attributes; as lavior-calc and the list window write them, with every result column,
// 98 MiB and 9,5 million: such a list must open again.
// A workbook holds at most 1 048 576 rows.
class XlsxReader : public RecordSource {
 public:
  static constexpr std::uint64_t kLargestPart = std::uint64_t{160} << 20;
  static constexpr std::uint64_t kLargestWorkbook = std::uint64_t{192} << 20;
  static constexpr std::uint64_t kMostMarkup = 16000000;  // elements and attributes, in all parts
  static constexpr std::int64_t kMostRows = 1048576;
  static constexpr long kMostColumns = 16384;

  XlsxReader();
  ~XlsxReader() override;

  // Reads the workbook from a seekable descriptor (it is not closed); false with the reason.
  bool Open(int descriptor, std::string& error);

  bool Next(InputRecord& record) override;

 private:
  struct Sheet;
  std::unique_ptr<Sheet> sheet_;
};

// True when the descriptor's file starts like a ZIP archive, as an XLSX workbook does.
bool LooksLikeXlsx(int descriptor);
