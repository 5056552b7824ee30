#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "result_writer.h"

// Rows written into a copy of an existing workbook in place of its first sheet's rows (the
// list's sheet, as XlsxReader reads it): every other part of the archive is carried over as it
// was, byte for byte (other sheets, styles, shared strings, the sheet names). In the list's sheet
// everything outside its rows stays (columns, merged cells, views, page setup), the rows above the
// list's header and the formatted empty rows below it stay, and each cell keeps its format; a
// cell whose text is as it was keeps its element whole (a formula, a shared string). The rows go
// from the header's row down; new texts are inline strings, so the shared strings stay as they
// were. The calculation chain loses the cells of the sheet that hold no formula any more.
//
// The parts read are held to the reader's limits of what a part may expand to; the parts carried
// over are copied compressed, never expanded.
class WorkbookSheetWriter : public ResultWriter {
 public:
  // Reads the workbook from a descriptor of a regular file; nullptr and the reason when it
  // cannot be carried over (no readable workbook, too large, a part broken).
  static std::unique_ptr<WorkbookSheetWriter> Open(int descriptor, Fault& error);
  ~WorkbookSheetWriter() override;
  WorkbookSheetWriter(const WorkbookSheetWriter&) = delete;
  WorkbookSheetWriter& operator=(const WorkbookSheetWriter&) = delete;

  bool WriteRow(std::span<const OutputCell> cells) override;
  // Puts the new sheet into the copy: Archive() then holds its bytes.
  bool Finish() override;
  bool WantsNumbers() const override { return true; }

  const std::string& Archive() const { return archive_; }

 private:
  struct Sheet;
  WorkbookSheetWriter();

  std::unique_ptr<Sheet> sheet_;
  std::string archive_;
};
