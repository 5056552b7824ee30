#pragma once

#include <cstdint>
#include <string>

#include "result_writer.h"

struct lxw_workbook;
struct lxw_worksheet;

// Results as an XLSX workbook of one sheet: numbers as numeric cells, texts as texts, the
// header row frozen. Rows go to disk as they come, so a long list needs no more memory.
//
// The library does not report every failed write of its own temporary files, so Finish reads
// the finished workbook back: its parts must be whole (their checksums right) and the sheet must
// hold every row written. A text longer than a workbook cell holds is cut with a note in the
// cell; a NUL in a text is written as U+FFFD.
class XlsxWriter : public ResultWriter {
 public:
  // The longest text a workbook cell holds, in characters.
  static constexpr std::size_t kLongestCellText = 32767;

  // Writes to path; messages call the file name.
  XlsxWriter(const std::string& path, std::string name);
  ~XlsxWriter() override;
  XlsxWriter(const XlsxWriter&) = delete;
  XlsxWriter& operator=(const XlsxWriter&) = delete;

  bool WriteRow(std::span<const OutputCell> cells) override;
  bool Finish() override;
  bool WantsNumbers() const override { return true; }

 private:
  bool WorkbookIsWhole();

  std::string path_;
  std::string name_;
  std::string scratchFolder_;  // the library's temporary files go beside the workbook
  lxw_workbook* workbook_ = nullptr;
  lxw_worksheet* sheet_ = nullptr;
  std::uint32_t row_ = 0;
  std::uint64_t rowsWithCells_ = 0;  // the rows the sheet holds: the library leaves out empty ones
  std::string text_;
};

// The text as a workbook cell takes it: NUL as U+FFFD, and past kLongestCellText characters cut
// with a note of how long it was.
std::string_view WorkbookCellText(std::string_view text, std::string& scratch);
