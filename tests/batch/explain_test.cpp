// lavior-calc --explain through its real command line: one JSON line per output row that agrees
// with the row, written whole or not at all.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstring>
#include <nlohmann/json.hpp>
#include <set>

#include "batch_test_support.h"

namespace {

using namespace batch_test;
namespace fs = std::filesystem;
using nlohmann::json;

// Each line is parsed by itself, so a line that is not one whole JSON value, an empty one
// included, throws and fails the test. An empty text gives no lines.
std::vector<json> JsonLines(const std::string& text) {
  std::vector<json> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = text.find('\n', start);
    EXPECT_NE(end, std::string::npos) << "the last line has no line break";
    lines.push_back(json::parse(text.substr(start, end - start)));
    start = end + 1;
  }
  return lines;
}

// A sorted set, because a directory is listed in no particular order. Names alone are kept, and
// subfolders are not entered.
std::set<std::string> FilesIn(const fs::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename().string());
  return names;
}

// std::stod throws on an empty cell, so a caller must know that the cell is filled before it asks
// for the number.
double CellValue(const std::string& cell) {
  return std::stod(FirstCommaToPointForTest(cell));
}

// Gives the text with a decimal point, so a cell compared with it must have its comma turned into
// a point first.
std::string Fixed(double value, int decimals) {
  char text[64];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  return text;
}

// The first result with the key counts. A missing key is recorded as a failure but does not throw:
// the 0.0 lets the row's other checks run.
double ResultValue(const json& line, const char* key) {
  for (const json& result : line.at("results")) {
    if (result.at("key") == key) return result.at("value").get<double>();
  }
  ADD_FAILURE() << "no result " << key;
  return 0.0;
}

// The explanation of a computed row: its mode, whether it was refused, and the numbers and
// message boxes the row's cells show.
void ExpectTheLineExplainsTheRow(const json& line, const std::map<std::string, std::string>& row) {
  // Holds only for rows with an empty error cell; the caller deals with the others before it comes
  // here.
  EXPECT_TRUE(line.at("error").is_null());
  EXPECT_EQ(line.at("calculated"), true);
  EXPECT_EQ(line.at("mode"), std::stoi(row.at("mode")));
  const bool refused = line.at("refused").get<bool>();
  // In a row without an error, an empty thickness_m cell is what marks a refused calculation, so
  // the flag and the cell must agree both ways.
  EXPECT_EQ(refused, row.at("thickness_m").empty());
  if (refused) {
    EXPECT_EQ(line.at("shown_thickness"), 0.0);
    for (const char* column : {"thickness_mm", "thickness_m", "norm", "q_supply", "q_return"}) {
      EXPECT_EQ(row.at(column), "") << column;
    }
  } else {
    // The JSON numbers read back to the engine's doubles: rounded as the cells round, they
    // give the cells' texts exactly.
    EXPECT_EQ(FirstCommaToPointForTest(row.at("thickness_m")), Fixed(ResultValue(line, "thickness"), 6));
    // The JSON holds metres and the cell millimetres with one decimal: 0.0936894 becomes 93.6894
    // and then "93.7".
    EXPECT_EQ(FirstCommaToPointForTest(row.at("thickness_mm")),
              Fixed(line.at("shown_thickness").get<double>() * 1000.0, 1));
  }
  // Every norm_flux lookup must agree with the cell, and at least one must exist. The tolerance is
  // half a unit of the first decimal: 29.04 agrees with "29,0", 29.06 does not.
  if (!row.at("norm").empty()) {
    bool found = false;
    for (const json& lookup : line.at("lookups")) {
      if (lookup.at("result").at("key") == "norm_flux") {
        EXPECT_NEAR(lookup.at("value").get<double>(), CellValue(row.at("norm")), 0.05);
        found = true;
      }
    }
    EXPECT_TRUE(found);
  }
  // A filled q_supply is taken to mean that q_return is filled too; an empty q_return beside it
  // would throw in CellValue. The tolerance is half a unit of the second decimal.
  if (!row.at("q_supply").empty()) {
    EXPECT_NEAR(ResultValue(line, "supply_loss"), CellValue(row.at("q_supply")), 0.005);
    EXPECT_NEAR(ResultValue(line, "return_loss"), CellValue(row.at("q_return")), 0.005);
  }
  std::string boxes;
  for (const json& box : line.at("boxes")) {
    std::string text = box.get<std::string>();
    // The cell shows a line break as a backslash and an n. The text grows by one character at each
    // replacement, so the search goes on two places later: in "a", break, "b" the break at 1 is
    // replaced and the next search starts at 3, on the "b".
    for (std::size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 2)) {
      text.replace(at, 1, "\\n");
    }
    boxes += (boxes.empty() ? "" : " | ") + text;
  }
  EXPECT_EQ(boxes, row.at("messages"));
}

TEST(LaviorCalcExplain, OneLinePerRowThatAgreesWithTheRow) {
  TempFolder folder;
  // Every mode, a refused calculation, rows not computed, an empty line and a cell over two lines.
  const std::string input =
      "mode;pipe;indoor;air_temp;pipe_diameter_mm;coolant_temp;surface_temp;humidity;supply_temp;section\n"
      "1;1;0;20;108;350;;;;a\n"
      "2;1;0;20;108;5;;60;;b\n"
      "9;1;0;20;108;350;;;;not a mode\n"
      "\n"
      "3;1;1;20;108;350;45;;;\"two\nlines\"\n"
      "4;;;-20;108;;;;;\n"
      "5;;;;;;;;110;\n"
      "1;1;0;20;108;20;;;;refused\n"
      "1;1;0;20 °C;108;350;;;;bad cell\n"
      "2;0;0;19,5;;20;;60;;\n";
  WriteFile(folder.path() / "in.csv", input);
  const fs::path out = folder.path() / "out.csv";
  const fs::path explain = folder.path() / "explain.jsonl";
  const CommandResult result = RunCalc(
      (folder.path() / "in.csv").string() + " -o " + out.string() + " --explain " + explain.string(), folder);
  EXPECT_EQ(result.exitCode, 1) << result.err;  // two rows are not understood
  const std::string where = "lavior-calc: " + (folder.path() / "in.csv").string() + ": ";
  // The whole of the error output is compared, so an extra message, or the two in another order,
  // fails as well.
  EXPECT_EQ(result.err, where + "line 4: column 'mode': '9' is not 1..5\n" + where +
                            "line 11: column 'air_temp': '20 °C' is not a number\n");
  const auto rows = OutputRows(ReadFile(out));
  const std::vector<json> lines = JsonLines(ReadFile(explain));
  ASSERT_EQ(rows.size(), 9u);
  // The loop below indexes both lists with one counter, so unequal sizes must stop the test here.
  ASSERT_EQ(lines.size(), rows.size());
  const std::int64_t inputLines[] = {2, 3, 4, 6, 8, 9, 10, 11, 12};
  for (std::size_t r = 0; r < rows.size(); ++r) {
    SCOPED_TRACE("row " + std::to_string(r + 1));
    const json& line = lines[r];
    const auto& row = rows[r];
    EXPECT_EQ(line.at("line"), inputLines[r]);
    EXPECT_EQ(line.at("row"), r + 1);
    if (!row.at("error").empty()) {
      EXPECT_EQ(line.at("error"), row.at("error"));
      EXPECT_EQ(line.at("calculated"), false);
      EXPECT_TRUE(line.at("mode").is_null());
      EXPECT_FALSE(line.contains("results"));
      continue;
    }
    ExpectTheLineExplainsTheRow(line, row);
  }
  EXPECT_EQ(lines[6].at("refused"), true);  // air as warm as the coolant
  EXPECT_EQ(lines[2].at("error"), "column 'mode': '9' is not 1..5");
  // Null although the row's indoor cell holds 0.
  EXPECT_EQ(lines[1].at("flags").at("indoor"), nullptr);  // the condensation mode never reads it
  EXPECT_EQ(lines[5].at("mode"), 5);
}

TEST(LaviorCalcExplain, StandardOutputOnlyWhenTheResultsGoToAFile) {
  TempFolder folder;
  WriteFile(folder.path() / "in.csv", "mode;pipe;coolant_temp\n1;1;350\n");
  const std::string in = (folder.path() / "in.csv").string();
  const fs::path out = folder.path() / "out.csv";
  // Without -o the results go to standard output as well, where the two would mix. The run must be
  // refused before it prints anything.
  const CommandResult both = RunCalc(in + " --explain -", folder);
  EXPECT_EQ(both.exitCode, 2);
  EXPECT_NE(both.err.find("--explain - needs -o FILE"), std::string::npos) << both.err;
  EXPECT_EQ(both.out, "");
  // One path for both outputs is refused too, and before the file is created.
  const CommandResult same = RunCalc(in + " -o " + out.string() + " --explain " + out.string(), folder);
  EXPECT_EQ(same.exitCode, 2);
  EXPECT_FALSE(fs::exists(out));
  const CommandResult split = RunCalc(in + " -o " + out.string() + " --explain -", folder);
  ASSERT_EQ(split.exitCode, 0) << split.err;
  // Standard output must hold the explanation alone, since any other text there would not parse as
  // JSON.
  const std::vector<json> lines = JsonLines(split.out);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].at("mode"), 1);
  EXPECT_EQ(OutputRows(ReadFile(out)).size(), 1u);
}

TEST(LaviorCalcExplain, AFailedRunLeavesNoExplainFile) {
  TempFolder folder;
  std::string longList = "mode;pipe;coolant_temp\n";
  // The list must be long enough for the file-size limit below: 512 blocks of 512 bytes are 262144
  // bytes, which 2000 explanation lines exceed from about 132 bytes each.
  for (int i = 0; i < 2000; ++i) longList += "1;1;350\n";
  WriteFile(folder.path() / "long.csv", longList);
  WriteFile(folder.path() / "bad-header.csv", "mode;pipe;pipe\n1;1;1\n");
  // The record before the unclosed quote is good, so this run fails after a row that could already
  // have been explained.
  WriteFile(folder.path() / "quote.csv", "mode;pipe\n1;1\n1;\"1\n");
  const std::string explain = (folder.path() / "explain.jsonl").string();
  const std::string out = (folder.path() / "out.csv").string();
  struct Case {
    const char* name;
    std::string command;
    int exitCode;
  };
  // A file-size limit stands in for a full disk: the explain file outgrows it first.
  const Case cases[] = {
      {"header refused", (folder.path() / "bad-header.csv").string() + " -o " + out + " --explain " + explain,
       1},
      {"unclosed quote", (folder.path() / "quote.csv").string() + " -o " + out + " --explain " + explain, 1},
      {"disk full",
       "sh -c '(ulimit -f 512; exec " + std::string(LAVIOR_CALC) + " " +
           (folder.path() / "long.csv").string() + " -o " + out + " --explain " + explain + ")'",
       2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Written anew for each case, so that a run which emptied, replaced or removed the file shows
    // up.
    WriteFile(explain, "earlier explanation\n");
    // The disk-full command already names the program inside its own shell, where the limit
    // applies; the other cases get the program put in front.
    const std::string command = c.command.starts_with("sh ") ? c.command : LAVIOR_CALC + (" " + c.command);
    const int status = RunShell(command + " 2>/dev/null");
    EXPECT_EQ(WEXITSTATUS(status), c.exitCode);
    EXPECT_EQ(ReadFile(explain), "earlier explanation\n");
    // The whole folder is compared, so neither out.csv nor a temporary file under any name may
    // remain.
    EXPECT_EQ(FilesIn(folder.path()),
              (std::set<std::string>{"long.csv", "bad-header.csv", "quote.csv", "explain.jsonl"}));
  }
}

TEST(LaviorCalcExplain, AnInterruptedRunLeavesNoExplainFile) {
  TempFolder folder;
  const fs::path fifo = folder.path() / "in.fifo";
  const fs::path out = folder.path() / "out.csv";
  const fs::path explain = folder.path() / "explain.jsonl";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  ChildProcess child({LAVIOR_CALC, fifo.string(), "-o", out.string(), "--explain", explain.string()});
  // This must come before the FIFO is opened: opening for writing blocks until a reader has it
  // open, and without the child there would be none.
  ASSERT_TRUE(child.Started());
  // The list arrives through the FIFO and is never finished; the run is stopped half way.
  const int writer = ::open(fifo.c_str(), O_WRONLY);
  ASSERT_GE(writer, 0);
  // The header's 23 bytes and 2000 rows of 8 make 16023, which fits the usual 64 KiB pipe buffer
  // on Linux, so the write need not wait for the child to read.
  std::string rows = "mode;pipe;coolant_temp\n";
  for (int i = 0; i < 2000; ++i) rows += "1;1;350\n";
  ASSERT_EQ(::write(writer, rows.data(), rows.size()), static_cast<ssize_t>(rows.size()));
  // The FIFO and the run's two temporary files.
  EXPECT_TRUE(WaitForFiles({folder.path()}, [&] { return FilesIn(folder.path()).size() == 3; }));
  // The writing end is still open here and is closed only after the wait. Closed earlier, it would
  // give the child an end of file, and the run could finish normally before the signal.
  child.Signal(SIGINT);
  const std::optional<int> status = child.Wait();
  ::close(writer);
  ASSERT_TRUE(status) << "the run did not end";
  // The run must end by the signal itself, not with an exit code, so that whoever started it can
  // tell it was interrupted.
  EXPECT_TRUE(WIFSIGNALED(*status) && WTERMSIG(*status) == SIGINT);
  EXPECT_EQ(FilesIn(folder.path()), (std::set<std::string>{"in.fifo"}));
}

}  // namespace
