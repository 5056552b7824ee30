/*
 * Runs lavior-calc through the shell and hands its results back in a form tests can compare. A
 * test makes a TempFolder, writes its input there with WriteFile and calls RunCalc, which collects
 * the exit code and both output streams through files in that folder. ReadAll and OutputRows parse
 * the output with the CSV reader from batch/, so tests look cells up by column name.
 */
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "batch/csv.h"
#include "batch/line_reader.h"
#include "child_process.h"

namespace batch_test {

namespace fs = std::filesystem;

// The records of a CSV text, as cell texts.
inline std::vector<std::vector<std::string>> ReadAll(const std::string& text) {
  LineReader lines(text);
  CsvReader reader(lines);
  std::vector<std::vector<std::string>> records;
  InputRecord record;
  while (reader.Next(record)) {
    std::vector<std::string> cells;
    for (const InputCell& cell : record.cells) cells.push_back(cell.text);
    records.push_back(cells);
  }
  return records;
}

// The output as rows of column name → cell.
inline std::vector<std::map<std::string, std::string>> OutputRows(const std::string& output) {
  const auto records = ReadAll(output);
  std::vector<std::map<std::string, std::string>> rows;
  // Starts after the header. Output without any record gives no rows, and a column beyond the end
  // of a short record is left out of its map.
  for (std::size_t r = 1; r < records.size(); ++r) {
    std::map<std::string, std::string> row;
    for (std::size_t c = 0; c < records[0].size() && c < records[r].size(); ++c) {
      row[records[0][c]] = records[r][c];
    }
    rows.push_back(row);
  }
  return rows;
}

inline std::string ReadFile(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

inline void WriteFile(const fs::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

class TempFolder {
 public:
  TempFolder()
      : path_(fs::temp_directory_path() /
              ("lavior-batch-" + std::to_string(::getpid()) + "-" + std::to_string(counter_++))) {
    fs::create_directories(path_);
  }
  ~TempFolder() { fs::remove_all(path_); }
  const fs::path& path() const { return path_; }

 private:
  // Together with the process id it keeps folders apart, both within one test program and between
  // programs running at once.
  static inline int counter_ = 0;
  fs::path path_;
};

struct CommandResult {
  int exitCode;
  std::string out;
  std::string err;
};

// The arguments reach the shell as they stand, so they may hold quotes and redirections. Each run
// overwrites stdout.txt and stderr.txt in the folder.
inline CommandResult RunCalc(const std::string& arguments, const TempFolder& folder) {
  const fs::path out = folder.path() / "stdout.txt";
  const fs::path err = folder.path() / "stderr.txt";
  const std::string command =
      std::string(LAVIOR_CALC) + " " + arguments + " >" + out.string() + " 2>" + err.string();
  const int status = RunShell(command);
  return {WEXITSTATUS(status), ReadFile(out), ReadFile(err)};
}

}  // namespace batch_test

namespace batch_test {

inline std::string FirstCommaToPointForTest(std::string text) {
  if (const std::size_t comma = text.find(','); comma != std::string::npos) text[comma] = '.';
  return text;
}

}  // namespace batch_test
