#pragma once

#include <cstdint>
#include <string>

#include "result_writer.h"

struct lxw_workbook;
struct lxw_worksheet;

// Results as an XLSX workbook of one sheet: numbers as numeric cells, texts as texts, the
// header row frozen. Rows go to disk as they come, so a long list needs no more memory.
class XlsxWriter : public ResultWriter {
 public:
  // Writes to path; messages call the file name.
  XlsxWriter(const std::string& path, std::string name);
  ~XlsxWriter() override;
  XlsxWriter(const XlsxWriter&) = delete;
  XlsxWriter& operator=(const XlsxWriter&) = delete;

  bool WriteRow(std::span<const OutputCell> cells) override;
  bool Finish() override;
  bool WantsNumbers() const override { return true; }

 private:
  std::string name_;
  lxw_workbook* workbook_ = nullptr;
  lxw_worksheet* sheet_ = nullptr;
  std::uint32_t row_ = 0;
};
