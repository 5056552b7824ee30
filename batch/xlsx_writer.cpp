/*
 * Streams rows through libxlsxwriter in its constant-memory mode, where rows must come from top to
 * bottom. WriteRow passes texts through WorkbookCellText and counts the rows that got a cell.
 * Finish closes the workbook, which is when the file is put together, and WorkbookIsWhole then
 * reopens it with libzip and compares the row end tags in the sheet with that count. All rows must
 * be written before Finish, since closing frees the workbook and its sheet.
 */
#include "xlsx_writer.h"

#include <xlsxwriter.h>
#include <zip.h>

#include <algorithm>

namespace {

constexpr const char* kSheetPart = "xl/worksheets/sheet1.xml";
constexpr std::string_view kRowEnd = "</row>";
constexpr std::string_view kSheetEnd = "</worksheet>";

// Counts the bytes that are not UTF-8 continuation bytes (10xxxxxx): "Цех" has 6 bytes and counts
// as 3.
std::size_t CharacterCount(std::string_view text) {
  return static_cast<std::size_t>(std::count_if(
      text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

}  // namespace

// The result views either text itself or scratch, so it holds only while both stay unchanged.
std::string_view WorkbookCellText(std::string_view text, std::string& scratch) {
  const bool hasNul = text.find('\0') != std::string_view::npos;
  const std::size_t characters = CharacterCount(text);
  if (!hasNul && characters <= XlsxWriter::kLongestCellText) return text;
  scratch.clear();
  for (char c : text) {
    if (c == '\0') {
      scratch += "\xEF\xBF\xBD";
    } else {
      scratch += c;
    }
  }
  if (characters <= XlsxWriter::kLongestCellText) return scratch;
  const std::string note = " [… cut: the cell held " + std::to_string(characters) +
                           " characters, a workbook cell holds at most 32767]";
  // Keep whole characters, leaving room for the note.
  std::size_t keep = XlsxWriter::kLongestCellText - CharacterCount(note);
  std::size_t end = 0;
  for (; end < scratch.size(); ++end) {
    // keep drops only at a byte that starts a character, so the cut falls before a whole character
    // and never inside one.
    if ((static_cast<unsigned char>(scratch[end]) & 0xC0) != 0x80 && keep-- == 0) break;
  }
  scratch.resize(end);
  scratch += note;
  return scratch;
}

XlsxWriter::XlsxWriter(const std::string& path, std::string name) : path_(path), name_(std::move(name)) {
  const std::size_t slash = path.rfind('/');
  // "out/a.xlsx" gives "out", "a.xlsx" gives "." and "/a.xlsx" gives "/" rather than an empty
  // path.
  scratchFolder_ = slash == std::string::npos ? "." : path.substr(0, slash == 0 ? 1 : slash);
  lxw_workbook_options options{};
  options.constant_memory = LXW_TRUE;
  options.tmpdir = scratchFolder_.data();
  workbook_ = workbook_new_opt(path.c_str(), &options);
  if (workbook_ != nullptr) sheet_ = workbook_add_worksheet(workbook_, nullptr);
  if (sheet_ != nullptr) worksheet_freeze_panes(sheet_, 1, 0);
  if (sheet_ == nullptr)
    error_ = {"cannot write " + name_, "не удаётся записать файл " + QuotedFileName(name_)};
}

XlsxWriter::~XlsxWriter() {
  // A workbook never finished is still closed, so its temporary files go.
  if (workbook_ != nullptr) workbook_close(workbook_);
}

bool XlsxWriter::WriteRow(std::span<const OutputCell> cells) {
  if (sheet_ == nullptr) return false;
  bool anyCell = false;
  for (std::size_t i = 0; i < cells.size(); ++i) {
    const OutputCell& cell = cells[i];
    const auto column = static_cast<lxw_col_t>(i);
    lxw_error result = LXW_NO_ERROR;
    if (cell.number) {
      result = worksheet_write_number(sheet_, row_, column, *cell.number, nullptr);
      anyCell = true;
    } else if (!cell.text.empty()) {
      std::string scratch;
      // The library takes a NUL-terminated string, which a view does not promise, so text_ holds a
      // copy.
      text_ = WorkbookCellText(cell.text, scratch);
      result = worksheet_write_string(sheet_, row_, column, text_.c_str(), nullptr);
      anyCell = true;
    }
    if (result != LXW_NO_ERROR) {
      const std::string row = std::to_string(row_ + 1);
      error_ = {"cannot write row " + row + " of the workbook: " + lxw_strerror(result),
                "не удаётся записать строку " + row + " книги (" + lxw_strerror(result) + ")"};
      return false;
    }
  }
  // A row of empty cells still moves row_ on, but counting it would make the comparison in
  // WorkbookIsWhole fail.
  if (anyCell) ++rowsWithCells_;
  ++row_;
  return true;
}

bool XlsxWriter::Finish() {
  if (workbook_ == nullptr) return false;
  const lxw_error result = workbook_close(workbook_);
  // Closing frees the workbook even when it reports an error; the null keeps the destructor from
  // closing it again.
  workbook_ = nullptr;
  if (result != LXW_NO_ERROR) {
    error_ = CannotWriteFile(name_, {lxw_strerror(result), std::string("ошибка libxlsxwriter: ") + lxw_strerror(result)});
    return false;
  }
  if (!WorkbookIsWhole()) {
    error_ = CannotWriteFile(name_, {"the workbook came out incomplete (is the disk full?)",
                                     "книга записана не полностью (диск заполнен?)"});
    return false;
  }
  return true;
}

bool XlsxWriter::WorkbookIsWhole() {
  int zipError = 0;
  zip_t* archive = zip_open(path_.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &zipError);
  if (archive == nullptr) return false;
  bool whole = true;
  std::uint64_t rowEnds = 0;
  std::string tail;
  // Every part read to its end: libzip checks each one's checksum there.
  const zip_int64_t parts = zip_get_num_entries(archive, 0);
  for (zip_int64_t index = 0; whole && index < parts; ++index) {
    zip_file_t* part = zip_fopen_index(archive, static_cast<zip_uint64_t>(index), 0);
    if (part == nullptr) {
      whole = false;
      break;
    }
    const bool isSheet =
        std::string_view(zip_get_name(archive, static_cast<zip_uint64_t>(index), 0)) == kSheetPart;
    char block[1 << 16];
    std::string window;  // the end of the previous block and this one, for names across blocks
    for (;;) {
      const zip_int64_t got = zip_fread(part, block, sizeof block);
      if (got < 0) whole = false;
      if (got <= 0) break;
      if (!isSheet) continue;
      // Of a longer window the last 5 bytes stay, one fewer than "</row>" has: a tag split between
      // blocks is joined, and one already counted is not found again.
      window.erase(0, window.size() > kRowEnd.size() ? window.size() - (kRowEnd.size() - 1) : 0);
      window.append(block, static_cast<std::size_t>(got));
      for (std::size_t at = window.find(kRowEnd); at != std::string::npos;
           at = window.find(kRowEnd, at + 1)) {
        ++rowEnds;
      }
      tail.append(block, static_cast<std::size_t>(got));
      if (tail.size() > 64) tail.erase(0, tail.size() - 64);
    }
    zip_fclose(part);
    if (isSheet && tail.find(kSheetEnd) == std::string::npos) whole = false;
  }
  zip_discard(archive);
  // Checksums cover only what reached the archive, so rows lost before that show up only in the
  // count.
  return whole && rowEnds == rowsWithCells_;
}
