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
// The sheet is parsed as it is read, a row handed out at a time, so a list of any length takes
// the memory of one row; the small parts naming the sheets are parsed whole, and so that a
// forged workbook cannot make them cost much more than their size, their elements and
// attributes are limited too. A sheet that turns out broken further on stops the reading there
// with the reason. A workbook holds at most 1 048 576 rows.
class XlsxReader : public RecordSource {
 public:
  // Where the sheet read stands in its workbook: the part that holds it, the sheetId the
  // workbook gives it, and the workbook's calculation chain ("" when it has none).
  struct SheetPlace {
    std::string part;
    std::string sheetId;
    std::string calcChainPart;
  };

  static constexpr std::uint64_t kLargestPart = std::uint64_t{160} << 20;
  static constexpr std::uint64_t kLargestWorkbook = std::uint64_t{192} << 20;
  static constexpr std::uint64_t kMostMarkup = 16000000;  // elements and attributes of the parts parsed whole
  static constexpr std::int64_t kMostRows = 1048576;
  static constexpr long kMostColumns = 16384;

  XlsxReader();
  ~XlsxReader() override;

  // Opens the workbook from a seekable descriptor, reading its list of sheets and its shared
  // strings; false with the reason. The reader reads on through a copy of the descriptor; the
  // caller's is left open.
  bool Open(int descriptor, Fault& error);

  bool Next(InputRecord& record) override;

  // Known once the workbook is open.
  const SheetPlace& Place() const { return place_; }

 private:
  struct Sheet;
  bool ReadFirstRow(Fault& error);
  std::unique_ptr<Sheet> sheet_;
  SheetPlace place_;
};

// True when the descriptor's file starts like a ZIP archive, as an XLSX workbook does.
bool LooksLikeXlsx(int descriptor);
