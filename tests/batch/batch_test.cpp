#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "batch/batch_job.h"
#include "batch/csv.h"
#include "engine/calc_engine.h"

namespace {

namespace fs = std::filesystem;

std::vector<CsvRecord> ReadAll(const std::string& text) {
  CsvReader reader(text);
  std::vector<CsvRecord> records;
  CsvRecord record;
  while (reader.Next(record)) records.push_back(record);
  return records;
}

// The output as rows of column name → cell.
std::vector<std::map<std::string, std::string>> OutputRows(const std::string& output) {
  const std::vector<CsvRecord> records = ReadAll(output);
  std::vector<std::map<std::string, std::string>> rows;
  for (std::size_t r = 1; r < records.size(); ++r) {
    std::map<std::string, std::string> row;
    for (std::size_t c = 0; c < records[0].cells.size() && c < records[r].cells.size(); ++c) {
      row[records[0].cells[c]] = records[r].cells[c];
    }
    rows.push_back(row);
  }
  return rows;
}

std::string ReadFile(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

void WriteFile(const fs::path& path, const std::string& text) {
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
  static inline int counter_ = 0;
  fs::path path_;
};

struct CommandResult {
  int exitCode;
  std::string out;
  std::string err;
};

CommandResult RunCalc(const std::string& arguments, const TempFolder& folder) {
  const fs::path out = folder.path() / "stdout.txt";
  const fs::path err = folder.path() / "stderr.txt";
  const std::string command =
      std::string(LAVIOR_CALC) + " " + arguments + " >" + out.string() + " 2>" + err.string();
  const int status = std::system(command.c_str());
  return {WEXITSTATUS(status), ReadFile(out), ReadFile(err)};
}

// ---------------------------------------------------------------------------------------------

TEST(BatchWorkedExamples, EveryWorkedExampleThroughTheCommandLine) {
  // The fixture holds the inputs and, in the columns case and expected_*, what the window shows.
  const std::vector<CsvRecord> fixture = ReadAll(ReadFile(WORKED_EXAMPLES));
  ASSERT_GT(fixture.size(), 1u);
  const std::vector<std::string>& names = fixture[0].cells;
  std::vector<std::size_t> inputColumns;
  for (std::size_t c = 0; c < names.size(); ++c) {
    if (names[c] != "case" && names[c].rfind("expected_", 0) != 0) inputColumns.push_back(c);
  }
  std::string input;
  for (const CsvRecord& record : fixture) {
    std::vector<std::string> cells;
    for (std::size_t c : inputColumns) cells.push_back(record.cells.at(c));
    AppendCsvLine(input, cells);
  }
  TempFolder folder;
  WriteFile(folder.path() / "in.csv", input);
  const CommandResult result =
      RunCalc((folder.path() / "in.csv").string() + " -o " + (folder.path() / "out.csv").string(), folder);
  ASSERT_EQ(result.exitCode, 0) << result.err;
  const auto rows = OutputRows(ReadFile(folder.path() / "out.csv"));
  ASSERT_EQ(rows.size(), fixture.size() - 1);
  for (std::size_t r = 0; r < rows.size(); ++r) {
    std::map<std::string, std::string> expected;
    for (std::size_t c = 0; c < names.size(); ++c) expected[names[c]] = fixture[r + 1].cells.at(c);
    SCOPED_TRACE(expected["case"]);
    EXPECT_EQ(rows[r].at("result"), expected["expected_result"]);
    EXPECT_EQ(rows[r].at("messages"), expected["expected_messages"]);
    EXPECT_EQ(rows[r].at("error"), "");
    for (const char* column : {"norm", "q_supply", "q_return"}) {
      const std::string& want = expected[std::string("expected_") + column];
      if (want != "*") {
        EXPECT_EQ(rows[r].at(column), want) << column;
      }
    }
  }
}

TEST(RunBatch, AppendsTheResultColumnsToTheInputAsGiven) {
  const BatchRun run = RunBatch("coolant_temp;mode;pipe\n350;1;1\n");
  EXPECT_TRUE(run.everyRowUnderstood);
  EXPECT_EQ(run.diagnostics, "");
  EXPECT_EQ(run.output,
            "coolant_temp;mode;pipe;result;messages;thickness_m;norm;q_supply;q_return;error\n"
            "350;1;1;Толщина тепловой изоляции = 93,7 мм;;0,093689;146,0;;;\n");
}

TEST(RunBatch, BadRowsAreKeptInOrderWithTheirError) {
  struct Case {
    const char* name;
    const char* input;
    const char* error;        // the row's error cell
    const char* diagnostics;  // standard error
  };
  // clang-format off
  const Case cases[] = {
      {"mode 0", "mode;pipe\n0;1\n", "column 'mode': '0' is not 1..5", "line 2: column 'mode': '0' is not 1..5\n"},
      {"mode 6", "mode\n6\n", "column 'mode': '6' is not 1..5", "line 2: column 'mode': '6' is not 1..5\n"},
      {"mode with a comma", "mode\n1,0\n", "column 'mode': '1,0' is not 1..5", "line 2: column 'mode': '1,0' is not 1..5\n"},
      {"empty mode", "mode;pipe\n;1\n", "column 'mode': '' is not 1..5", "line 2: column 'mode': '' is not 1..5\n"},
      {"flag 2", "mode;metal\n1;2\n", "column 'metal': '2' is not 0 or 1", "line 2: column 'metal': '2' is not 0 or 1\n"},
      {"flag word", "mode;long_service\n1;yes\n", "column 'long_service': 'yes' is not 0 or 1",
       "line 2: column 'long_service': 'yes' is not 0 or 1\n"},
      {"too few cells", "mode;pipe;air_temp\n1;1\n", "2 cells, the header has 3", "line 2: 2 cells, the header has 3\n"},
      {"too many cells", "mode;pipe\n1;1;5\n", "3 cells, the header has 2", "line 2: 3 cells, the header has 2\n"},
      {"unknown column", "mode;air_tmp\n1;20\n", "unknown column 'air_tmp'", "line 1: unknown column 'air_tmp'\n"},
      {"missing mode", "pipe;air_temp\n1;20\n", "missing column 'mode'", "line 1: missing column 'mode'\n"},
      {"column twice", "mode;pipe;pipe\n1;1;0\n", "column 'pipe' given twice", "line 1: column 'pipe' given twice\n"},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const BatchRun run = RunBatch(c.input);
    EXPECT_FALSE(run.everyRowUnderstood);
    const auto rows = OutputRows(run.output);
    ASSERT_GE(rows.size(), 1u);
    EXPECT_EQ(rows[0].at("error"), c.error);
    EXPECT_EQ(rows[0].at("result"), "");
    EXPECT_EQ(run.diagnostics.substr(0, std::string(c.diagnostics).size()), c.diagnostics);
  }
}

TEST(RunBatch, GoodRowsAfterABadOneStillCompute) {
  const BatchRun run = RunBatch("mode;pipe\n9;1\n1;1\n\n3;1\n");
  const auto rows = OutputRows(run.output);
  ASSERT_EQ(rows.size(), 3u);  // the empty line carries nothing
  EXPECT_NE(rows[0].at("error"), "");
  EXPECT_EQ(rows[1].at("result"), "Толщина тепловой изоляции = 93,7 мм");
  EXPECT_EQ(rows[2].at("result"), "Толщина тепловой изоляции = 0,0 мм");  // air and surface both 20
  EXPECT_EQ(run.diagnostics, "line 2: column 'mode': '9' is not 1..5\n");
}

TEST(RunBatch, SurplusCellsStayInTheLastInputCell) {
  const BatchRun run = RunBatch("mode;pipe\n1;1;5;6\n");
  const std::vector<CsvRecord> records = ReadAll(run.output);
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[1].cells.size(), records[0].cells.size());
  EXPECT_EQ(records[1].cells[1], "1;5;6");
}

TEST(RunBatch, SpreadsheetQuotingByteOrderMarkAndCrLf) {
  const BatchRun run = RunBatch("\xEF\xBB\xBF\"mode\";\"air_temp\"\r\n\"1\";\"2\"\"0\"\r\n1;\"20;x\"\r\n");
  const auto rows = OutputRows(run.output);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_TRUE(run.everyRowUnderstood) << run.diagnostics;
  EXPECT_EQ(rows[0].at("air_temp"), "2\"0");  // reads 2: the quote ends the number
  EXPECT_EQ(rows[1].at("air_temp"), "20;x");
  EXPECT_EQ(rows[1].at("result"), "Толщина тепловой изоляции = 173,3 мм");
  EXPECT_NE(run.output.find("\"20;x\""), std::string::npos);
}

TEST(RunBatch, MissingOrEmptyCellsTakeTheFieldsInitialText) {
  const BatchRun missing = RunBatch("mode\n5\n");
  const BatchRun empty = RunBatch("mode;channel_pipe_mm;ground_lambda\n5;;\n");
  EXPECT_EQ(OutputRows(missing.output)[0].at("result"), "Толщина тепловой изоляции = 22,1 мм");
  EXPECT_EQ(OutputRows(empty.output)[0].at("thickness_m"), OutputRows(missing.output)[0].at("thickness_m"));
}

TEST(RunBatch, JunkReadsAsTheWindowReadsIt) {
  // "abc" reads 0 (air below the coolant), " 20" skips the blank, "20 °C" stops at the blank.
  const auto rows = OutputRows(
      RunBatch("mode;pipe;air_temp;coolant_temp\n1;1;abc;350\n1;1; 20;350x\n1;1;20 °C;350\n").output);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_NE(rows[0].at("result"), rows[1].at("result"));
  EXPECT_EQ(rows[1].at("result"), "Толщина тепловой изоляции = 93,7 мм");
  EXPECT_EQ(rows[2].at("result"), "Толщина тепловой изоляции = 93,7 мм");
}

TEST(RunBatch, HookSeesUnderstoodRowsWithDataRowNumbersAndModeTwoIndoors) {
  std::vector<std::pair<int, int>> seen;  // data row, Indoor[2]
  const auto hook = [&seen](int dataRow, const CalcEngine& engine) {
    seen.emplace_back(dataRow, engine.Indoor[2]);
    return std::string();
  };
  const std::string input = "mode;indoor;humidity\n2;0;60\n7;0;60\n2;;60\n";
  const BatchRun withHook = RunBatch(input, hook);
  EXPECT_EQ(seen, (std::vector<std::pair<int, int>>{{1, 1}, {3, 1}}));
  EXPECT_EQ(withHook.output, RunBatch(input).output);
}

// ---------------------------------------------------------------------------------------------
// The command line

TEST(LaviorCalc, HelpInRussianAndEnglish) {
  TempFolder folder;
  const CommandResult help = RunCalc("--help", folder);
  EXPECT_EQ(help.exitCode, 0);
  EXPECT_NE(help.out.find("Использование"), std::string::npos);
  EXPECT_NE(help.out.find("Exit status"), std::string::npos);
}

TEST(LaviorCalc, ExitStatusTellsWhatWentWrong) {
  TempFolder folder;
  WriteFile(folder.path() / "good.csv", "mode;pipe\n1;1\n");
  WriteFile(folder.path() / "bad.csv", "mode;pipe\n1;3\n");
  const std::string good = (folder.path() / "good.csv").string();
  struct Case {
    std::string arguments;
    int exitCode;
  };
  const Case cases[] = {
      {good, 0},
      {(folder.path() / "bad.csv").string(), 1},
      {"", 2},
      {"--frobnicate " + good, 2},
      {(folder.path() / "absent.csv").string(), 2},
      {good + " " + good, 2},
      {good + " -o /proc/lavior-no/out.csv", 2},
      {good + " --reports /proc/lavior-no", 2},
      {"-o", 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments);
    const CommandResult result = RunCalc(c.arguments, folder);
    EXPECT_EQ(result.exitCode, c.exitCode) << result.err;
    if (c.exitCode == 2) {
      EXPECT_NE(result.err.find("lavior-calc: "), std::string::npos);
    }
  }
  const CommandResult bad = RunCalc((folder.path() / "bad.csv").string(), folder);
  EXPECT_EQ(bad.err, "line 2: column 'pipe': '3' is not 0 or 1\n");
}

TEST(LaviorCalc, StandardInputAndOutput) {
  TempFolder folder;
  WriteFile(folder.path() / "in.csv", "mode;pipe\n1;1\n");
  const CommandResult result = RunCalc("- <" + (folder.path() / "in.csv").string(), folder);
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_EQ(result.out, RunBatch("mode;pipe\n1;1\n").output);
}

TEST(LaviorCalc, ReportsOnePdfPerUnderstoodRowAndTheSameCsv) {
  TempFolder folder;
  const std::string input = "mode;pipe\n1;1\n9;1\n5;\n";
  WriteFile(folder.path() / "in.csv", input);
  const fs::path reports = folder.path() / "reports";
  const CommandResult result =
      RunCalc("--reports " + reports.string() + " " + (folder.path() / "in.csv").string(), folder);
  EXPECT_EQ(result.exitCode, 1);  // the second row is not understood
  EXPECT_EQ(result.err, "line 3: column 'mode': '9' is not 1..5\n");  // and nothing else
  EXPECT_EQ(result.out, RunBatch(input).output);
  std::set<std::string> files;
  for (const auto& entry : fs::directory_iterator(reports)) files.insert(entry.path().filename().string());
  EXPECT_EQ(files, (std::set<std::string>{"0001.pdf", "0003.pdf"}));
  EXPECT_EQ(ReadFile(reports / "0001.pdf").substr(0, 5), "%PDF-");
}

}  // namespace
