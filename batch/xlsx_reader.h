#pragma once

#include <memory>
#include <string>
#include <vector>

#include "input_record.h"

// The first worksheet of an XLSX workbook, row by row: numbers at full precision (the shortest
// text that reads back as the same double, with a decimal comma), texts as they are. The
// worksheet is held in memory; a workbook holds at most 1 048 576 rows.
class XlsxReader : public RecordSource {
 public:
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
