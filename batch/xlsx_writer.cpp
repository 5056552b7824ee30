#include "xlsx_writer.h"

#include <xlsxwriter.h>

XlsxWriter::XlsxWriter(const std::string& path, std::string name) : name_(std::move(name)) {
  lxw_workbook_options options{};
  options.constant_memory = LXW_TRUE;
  workbook_ = workbook_new_opt(path.c_str(), &options);
  if (workbook_ != nullptr) sheet_ = workbook_add_worksheet(workbook_, nullptr);
  if (sheet_ != nullptr) worksheet_freeze_panes(sheet_, 1, 0);
  if (sheet_ == nullptr) error_ = "cannot write " + name_;
}

XlsxWriter::~XlsxWriter() {
  // A workbook never finished is still closed, so its temporary files go.
  if (workbook_ != nullptr) workbook_close(workbook_);
}

bool XlsxWriter::WriteRow(std::span<const OutputCell> cells) {
  if (sheet_ == nullptr) return false;
  for (std::size_t i = 0; i < cells.size(); ++i) {
    const OutputCell& cell = cells[i];
    const auto column = static_cast<lxw_col_t>(i);
    lxw_error result = LXW_NO_ERROR;
    if (cell.number) {
      result = worksheet_write_number(sheet_, row_, column, *cell.number, nullptr);
    } else if (!cell.text.empty()) {
      const std::string text(cell.text);
      result = worksheet_write_string(sheet_, row_, column, text.c_str(), nullptr);
    }
    if (result != LXW_NO_ERROR) {
      error_ = "cannot write row " + std::to_string(row_ + 1) + " of the workbook: " + lxw_strerror(result);
      return false;
    }
  }
  ++row_;
  return true;
}

bool XlsxWriter::Finish() {
  if (workbook_ == nullptr) return false;
  const lxw_error result = workbook_close(workbook_);
  workbook_ = nullptr;
  if (result != LXW_NO_ERROR) {
    error_ = "cannot write " + name_ + ": " + lxw_strerror(result);
    return false;
  }
  return true;
}
