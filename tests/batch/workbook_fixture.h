#pragma once

// Workbooks made part by part, so a test can put into one exactly the XML a spreadsheet program
// (or someone meaning harm) writes: cells without references, formulas without values, forged
// sizes.
#include <fcntl.h>
#include <sys/mman.h>
#include <gtest/gtest.h>
#include <unistd.h>
#include <zip.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "batch/xlsx_reader.h"

namespace batch_test {

using WorkbookParts = std::vector<std::pair<std::string, std::string>>;

// The archive of the parts, deflated, as bytes.
inline std::string ZipBytes(const WorkbookParts& parts) {
  zip_error_t error;
  zip_error_init(&error);
  zip_source_t* memory = zip_source_buffer_create(nullptr, 0, 0, &error);
  zip_source_keep(memory);
  zip_t* archive = zip_open_from_source(memory, ZIP_TRUNCATE, &error);
  for (const auto& [name, text] : parts) {
    zip_source_t* part = zip_source_buffer(archive, text.data(), text.size(), 0);
    const zip_int64_t index = zip_file_add(archive, name.c_str(), part, ZIP_FL_ENC_UTF_8);
    // The fastest deflate: a test's large parts are blanks, which any level shrinks.
    zip_set_file_compression(archive, static_cast<zip_uint64_t>(index), ZIP_CM_DEFLATE, 1);
  }
  zip_close(archive);
  std::string bytes;
  if (zip_source_open(memory) == 0) {
    zip_source_seek(memory, 0, SEEK_END);
    bytes.resize(static_cast<std::size_t>(zip_source_tell(memory)));
    zip_source_seek(memory, 0, SEEK_SET);
    zip_source_read(memory, bytes.data(), bytes.size());
    zip_source_close(memory);
  }
  zip_source_free(memory);
  zip_error_fini(&error);
  return bytes;
}

// A descriptor of a file in memory holding the bytes, read from its start; -1 when none can be
// made.
inline int FileOfBytes(const std::string& bytes) {
  const int descriptor = ::memfd_create("workbook", MFD_CLOEXEC);
  if (descriptor >= 0 &&
      ::write(descriptor, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size())) {
    ::close(descriptor);
    return -1;
  }
  ::lseek(descriptor, 0, SEEK_SET);
  return descriptor;
}

inline std::string WorksheetXml(const std::string& rows) {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
         "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><sheetData>" +
         rows + "</sheetData></worksheet>";
}

// A workbook's parts with the sheet's XML as given; the relationship to the sheet as target
// names it, the shared strings only when given.
inline WorkbookParts WorkbookOf(const std::string& sheet, const std::string& sharedStrings = "",
                                const std::string& target = "worksheets/sheet1.xml") {
  const std::string relationships = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
  WorkbookParts parts = {
      {"[Content_Types].xml", "<?xml version=\"1.0\"?><Types/>"},
      {"xl/workbook.xml",
       "<?xml version=\"1.0\"?><workbook xmlns:r=\"" + relationships +
           "\"><sheets><sheet name=\"Лист1\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>"},
      {"xl/_rels/workbook.xml.rels",
       "<?xml version=\"1.0\"?><Relationships><Relationship Id=\"rId1\" Type=\"" + relationships +
           "/worksheet\" Target=\"" + target + "\"/>" +
           (sharedStrings.empty() ? ""
                                  : "<Relationship Id=\"rId2\" Type=\"" + relationships +
                                        "/sharedStrings\" Target=\"sharedStrings.xml\"/>") +
           "</Relationships>"},
      {"xl/worksheets/sheet1.xml", sheet},
  };
  if (!sharedStrings.empty()) parts.emplace_back("xl/sharedStrings.xml", sharedStrings);
  return parts;
}

inline std::string ColumnLetters(std::size_t column) {
  std::string letters;
  for (std::size_t n = column + 1; n > 0; n = (n - 1) / 26)
    letters.insert(letters.begin(), char('A' + (n - 1) % 26));
  return letters;
}

// A sheet of the rows as spreadsheet programs write one: every cell with its reference, number
// texts as numbers, others inline, empty cells left out.
inline std::string SheetOf(const std::vector<std::vector<std::string>>& rows) {
  std::string xml;
  for (std::size_t r = 0; r < rows.size(); ++r) {
    const std::string row = std::to_string(r + 1);
    xml += "<row r=\"" + row + "\">";
    for (std::size_t c = 0; c < rows[r].size(); ++c) {
      const std::string& text = rows[r][c];
      if (text.empty()) continue;
      const std::string at = ColumnLetters(c) + row;
      const bool number = !text.empty() && text.find_first_not_of("0123456789.-") == std::string::npos;
      xml += number ? "<c r=\"" + at + "\"><v>" + text + "</v></c>"
                    : "<c r=\"" + at + "\" t=\"inlineStr\"><is><t>" + text + "</t></is></c>";
    }
    xml += "</row>";
  }
  return WorksheetXml(xml);
}

inline void WriteWorkbook(const std::filesystem::path& path, const std::string& sheet,
                          const std::string& sharedStrings = "") {
  std::ofstream(path, std::ios::binary) << ZipBytes(WorkbookOf(sheet, sharedStrings));
}

}  // namespace batch_test

namespace batch_test {

// The archive with the uncompressed size its headers state for the part changed to size: a
// claim the data does not back.
inline std::string WithForgedSize(std::string archive, const std::string& part, std::uint32_t size) {
  const auto patch = [&archive, size](std::size_t at) {
    for (int i = 0; i < 4; ++i)
      archive[at + static_cast<std::size_t>(i)] = static_cast<char>((size >> (8 * i)) & 0xFF);
  };
  const auto field = [&archive](std::size_t at) {
    return static_cast<std::size_t>(static_cast<unsigned char>(archive[at])) |
           static_cast<std::size_t>(static_cast<unsigned char>(archive[at + 1])) << 8;
  };
  for (std::size_t at = archive.find("PK\x03\x04"); at != std::string::npos;
       at = archive.find("PK\x03\x04", at + 4)) {
    if (archive.compare(at + 30, field(at + 26), part) == 0) patch(at + 22);
  }
  for (std::size_t at = archive.find("PK\x01\x02"); at != std::string::npos;
       at = archive.find("PK\x01\x02", at + 4)) {
    if (archive.compare(at + 46, field(at + 28), part) == 0) patch(at + 24);
  }
  return archive;
}

}  // namespace batch_test

namespace batch_test {

struct SheetCell {
  std::string text;
  bool isNumber;
};

// The workbook's first sheet as lavior-calc reads it.
inline std::vector<std::vector<SheetCell>> ReadWorkbook(const std::filesystem::path& path) {
  const int descriptor = ::open(path.c_str(), O_RDONLY);
  XlsxReader reader;
  Fault error;
  std::vector<std::vector<SheetCell>> rows;
  if (descriptor < 0 || !reader.Open(descriptor, error)) {
    ADD_FAILURE() << "cannot read " << path << " " << error.english;
    if (descriptor >= 0) ::close(descriptor);
    return rows;
  }
  InputRecord record;
  while (reader.Next(record)) {
    rows.emplace_back();
    for (const InputCell& cell : record.cells) rows.back().push_back({cell.text, cell.isNumber});
  }
  ::close(descriptor);
  return rows;
}

}  // namespace batch_test
