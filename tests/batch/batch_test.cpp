/*
 * Tests the batch calculation at two levels: RunBatchOnText takes CSV text and gives back the
 * output and diagnostics, while RunCalc runs the command line in a temporary folder and gives back
 * its exit code and streams. The output is mostly read back with OutputRows, which finds a cell by
 * its column name, so those checks do not depend on the column order. Further tests hold the
 * column table against the calculator's fields, and the CSV writer against plain appending, using
 * a sink that can be made to fail.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "batch/batch_columns.h"
#include "batch/batch_job.h"
#include "batch/column_aliases.h"
#include "batch/csv.h"
#include "batch/csv_writer.h"
#include "batch_test_support.h"
#include "fields/calc_engine.h"
#include "fields/field_table.h"
#include "fields/input_slots.h"
#include "fields/mode_rules.h"
#include "fields/report_values.h"
#include "text/csv_cell.h"

namespace {

using namespace batch_test;
namespace fs = std::filesystem;

// ---------------------------------------------------------------------------------------------

TEST(BatchWorkedExamples, EveryWorkedExampleThroughTheCommandLine) {
  // The fixture holds the inputs and, in the columns case and expected_*, what the window shows:
  // rows that leave cells empty for the fields' initial texts, the norm and heat-loss columns,
  // and refusals beyond the shared worked cases (regression values from the program itself).
  const auto fixture = ReadAll(ReadFile(WORKED_EXAMPLES));
  // At least one case must follow the header; with none, the loops below would compare nothing and
  // the test would pass.
  ASSERT_GT(fixture.size(), 1u);
  const std::vector<std::string>& names = fixture[0];
  std::vector<std::size_t> inputColumns;
  for (std::size_t c = 0; c < names.size(); ++c) {
    // rfind from position 0 can match only at the very start, so this is a prefix test:
    // expected_norm is held back from the program, while a name with "expected_" further in would
    // be passed on.
    if (names[c] != "case" && names[c].rfind("expected_", 0) != 0) inputColumns.push_back(c);
  }
  std::string input;
  // The header record goes through the same loop as the cases, so names and cells are picked by
  // the same column list and stay aligned. at() throws on a record shorter than the header.
  for (const std::vector<std::string>& record : fixture) {
    std::vector<std::string> cells;
    for (std::size_t c : inputColumns) cells.push_back(record.at(c));
    AppendCsvLine(input, cells);
  }
  TempFolder folder;
  WriteFile(folder.path() / "in.csv", input);
  const CommandResult result =
      RunCalc((folder.path() / "in.csv").string() + " -o " + (folder.path() / "out.csv").string(), folder);
  // Status 0 is required although the fixture contains refusals: a refused calculation is an
  // answer with a message, not a row that was not understood.
  ASSERT_EQ(result.exitCode, 0) << result.err;
  const auto rows = OutputRows(ReadFile(folder.path() / "out.csv"));
  ASSERT_EQ(rows.size(), fixture.size() - 1);
  for (std::size_t r = 0; r < rows.size(); ++r) {
    std::map<std::string, std::string> expected;
    // Output row r belongs to fixture record r + 1, because the fixture still has its header at
    // index 0.
    for (std::size_t c = 0; c < names.size(); ++c) expected[names[c]] = fixture[r + 1].at(c);
    SCOPED_TRACE(expected["case"]);
    EXPECT_EQ(rows[r].at("result"), expected["expected_result"]);
    EXPECT_EQ(rows[r].at("messages"), expected["expected_messages"]);
    EXPECT_EQ(rows[r].at("error"), "");
    for (const char* column : {"norm", "q_supply", "q_return"}) {
      const std::string& want = expected[std::string("expected_") + column];
      // An asterisk in the fixture leaves that value unchecked for the case.
      if (want != "*") {
        EXPECT_EQ(rows[r].at(column), want) << column;
      }
    }
  }
}

TEST(RunBatch, AppendsTheResultColumnsToTheInputAsGiven) {
  // The input columns are deliberately not in an order that starts with mode: they must come back
  // as they were given, with the results after them. The two thickness columns carry the same
  // value at different precision: 0,093689 m is 93,689 mm, shown as 93,7.
  const BatchTextRun run = RunBatchOnText("coolant_temp;mode;pipe\n350;1;1\n");
  EXPECT_TRUE(run.run.everyRowUnderstood);
  EXPECT_EQ(run.diagnostics, "");
  EXPECT_EQ(
      run.output,
      "coolant_temp;mode;pipe;result;messages;thickness_mm;thickness_m;norm;q_supply;q_return;norm_base;"
      "k_supports;alpha_used;layers;layer_mm;order_mm;installed_mm;material_m3;cladding_m2;q_installed;"
      "surface_temp_installed;check;error\n"
      "350;1;1;Толщина тепловой изоляции = 93,7 мм;;93,7;0,093689;146,0;;;СНиП 2.04.14-88;;29,00;1;120,0;"
      "120,0;100,0;0,0784;0,968;140,3;25,0;выполняется;\n");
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
      {"number with a Unicode minus", "mode;air_temp\n1;−40\n", "column 'air_temp': '−40' is not a number",
       "line 2: column 'air_temp': '−40' is not a number\n"},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const BatchTextRun run = RunBatchOnText(c.input);
    EXPECT_FALSE(run.run.everyRowUnderstood);
    const auto rows = OutputRows(run.output);
    ASSERT_GE(rows.size(), 1u);
    EXPECT_EQ(rows[0].at("error"), c.error);
    EXPECT_EQ(rows[0].at("result"), "");
    // Only the start of the diagnostics is compared, cut to the length of the expected text;
    // anything said after it does not fail the case.
    EXPECT_EQ(run.diagnostics.substr(0, std::string(c.diagnostics).size()), c.diagnostics);
  }
}

// A header fault leaves the output entirely empty, without even a header line, unlike a bad row,
// which is kept. An English name and its Russian counterpart count as one column, so pipe and
// Труба clash, and the message quotes the second as it was typed.
TEST(RunBatch, AHeaderThatCannotBeUnderstoodStopsBeforeAnyRow) {
  struct Case {
    const char* name;
    const char* input;
    const char* diagnostics;  // said once, whatever the number of rows
  };
  // clang-format off
  const Case cases[] = {
      {"near miss", "mode;air_tmp\n1;20\n1;21\n", "line 1: unknown column 'air_tmp', did you mean 'air_temp'?\n"},
      {"near miss of a Russian name", "режим;темп_воздух\n1;20\n", "line 1: unknown column 'темп_воздух', did you mean 'темп_воздуха'?\n"},
      {"missing mode", "pipe;air_temp\n1;20\n1;21\n", "line 1: missing column 'mode'\n"},
      {"column twice", "mode;pipe;pipe\n1;1;0\n", "line 1: column 'pipe' given twice\n"},
      {"column twice by its Russian name", "mode;pipe;Труба\n1;1;0\n", "line 1: column 'Труба' given twice\n"},
      {"no header", "\n\n", "line 1: the input has no header row\n"},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const BatchTextRun run = RunBatchOnText(c.input);
    EXPECT_EQ(run.run.stop, BatchStop::Header);
    EXPECT_EQ(run.output, "");
    EXPECT_EQ(run.diagnostics, c.diagnostics);
  }
}

TEST(RunBatch, GoodRowsAfterABadOneStillCompute) {
  const BatchTextRun run = RunBatchOnText("mode;pipe\n9;1\n1;1\n\n3;1\n");
  const auto rows = OutputRows(run.output);
  ASSERT_EQ(rows.size(), 3u);  // the empty line carries nothing
  EXPECT_NE(rows[0].at("error"), "");
  EXPECT_EQ(rows[1].at("result"), "Толщина тепловой изоляции = 93,7 мм");
  EXPECT_EQ(rows[2].at("result"), "Толщина тепловой изоляции = 0,0 мм");  // air and surface both 20
  EXPECT_EQ(run.diagnostics, "line 2: column 'mode': '9' is not 1..5\n");
}

TEST(RunBatch, SurplusCellsStayInTheLastInputCell) {
  const BatchTextRun run = RunBatchOnText("mode;pipe\n1;1;5;6\n");
  const auto records = ReadAll(run.output);
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[1].size(), records[0].size());
  // The header has two columns and the row has the cells 1, 1, 5 and 6. Everything from the second
  // cell on is joined with semicolons into 1;5;6, so the record keeps its width and the appended
  // results stay under their own names.
  EXPECT_EQ(records[1][1], "1;5;6");
}

TEST(RunBatch, SpreadsheetQuotingByteOrderMarkAndCrLf) {
  // Besides the byte order mark and CR LF line ends, the text has quoted header names, doubled
  // quotes, a decimal comma in quotes, and a semicolon and a line break inside a quoted cell. If
  // the mark were left on the first name, the mode column would not be found.
  const BatchTextRun run = RunBatchOnText(
      "\xEF\xBB\xBF\"mode\";\"air_temp\";\"comment\"\r\n\"1\";\"20\";\"say "
      "\"\"hi\"\"\"\r\n1;\"20,5\";\"a;b\r\nc\"\r\n");
  const auto rows = OutputRows(run.output);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_TRUE(run.run.everyRowUnderstood) << run.diagnostics;
  EXPECT_EQ(rows[0].at("comment"), "say \"hi\"");
  // A CR LF inside a quoted cell comes back as a single LF.
  EXPECT_EQ(rows[1].at("comment"), "a;b\nc");
  EXPECT_EQ(rows[0].at("result"), "Толщина тепловой изоляции = 173,3 мм");  // flat surface, 20 °C air
  // Checked on the raw output: the cell contains a separator and a line break, so it has to be
  // written in quotes again to remain one cell.
  EXPECT_NE(run.output.find("\"a;b\nc\""), std::string::npos);
}

TEST(RunBatch, MissingOrEmptyCellsTakeTheFieldsInitialText) {
  const BatchTextRun missing = RunBatchOnText("mode\n5\n");
  const BatchTextRun empty = RunBatchOnText("mode;channel_pipe_mm;ground_lambda\n5;;\n");
  EXPECT_EQ(OutputRows(missing.output)[0].at("result"), "Толщина тепловой изоляции = 22,1 мм");
  // thickness_m is compared because it carries more digits than the result line, so a small
  // difference between an absent column and an empty cell would still show.
  EXPECT_EQ(OutputRows(empty.output)[0].at("thickness_m"), OutputRows(missing.output)[0].at("thickness_m"));
}

TEST(RunBatch, NumberCellsMustBeOneWholeNumber) {
  // Accepted: what the window reads in full, blanks around it allowed. Refused: what the window
  // would silently read as something else (0 for "−40" with a Unicode minus, 20 for "20 °C").
  struct Case {
    const char* cell;
    bool accepted;
  };
  const Case cases[] = {
      {"20", true},     {" 20 ", true},  {"20,5", true}, {"20.5", true},   {"-40", true},  {"+5", true},
      {"2e1", true},    {",5", true},    {"5,", true},   {"−40", false},   {"–40", false}, {"20 °C", false},
      {"1 020", false}, {"0x10", false}, {"abc", false}, {"1,5,2", false}, {"1e", false},  {"-", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cell);
    // The other cells of the row are good, so an error can come only from air_temp.
    const auto rows = OutputRows(
        RunBatchOnText(std::string("mode;pipe;air_temp;coolant_temp\n1;1;") + c.cell + ";350\n").output);
    ASSERT_EQ(rows.size(), 1u);
    if (c.accepted) {
      EXPECT_EQ(rows[0].at("error"), "");
      EXPECT_NE(rows[0].at("result"), "");
    } else {
      EXPECT_EQ(rows[0].at("error"), "column 'air_temp': '" + std::string(c.cell) + "' is not a number");
      EXPECT_EQ(rows[0].at("result"), "");
    }
  }
}

TEST(RunBatch, ARefusedCalculationLeavesTheNumbersEmpty) {
  // Mode 5 with a ground that cannot carry the heat: the window refuses with a message (the
  // loss slots are then no numbers); mode 1 with air as warm as the coolant: no loss at all.
  const auto rows =
      OutputRows(RunBatchOnText("mode;ground_lambda;air_temp;coolant_temp\n5;0,2;;\n1;;20;20\n").output);
  ASSERT_EQ(rows.size(), 2u);
  // A refusal counts as an understood row: the result line reads 0,0 mm, the reason is in messages
  // and error stays empty. The number columns are left empty instead of holding a zero.
  for (const auto& row : rows) {
    EXPECT_EQ(row.at("result"), "Толщина тепловой изоляции = 0,0 мм");
    EXPECT_NE(row.at("messages"), "");
    for (const char* column : {"thickness_mm", "thickness_m", "norm", "q_supply", "q_return", "error"}) {
      EXPECT_EQ(row.at(column), "") << column;
    }
  }
}

TEST(RunBatch, HookSeesUnderstoodRowsWithDataRowNumbersAndModeTwoIndoors) {
  std::vector<std::pair<int, int>> seen;  // data row, the location the report prints: 1 indoors
  const auto hook = [&seen](const ComputedRow& row) {
    seen.emplace_back(static_cast<int>(row.dataRow), ReportValuesOf(row.inputs, row.outcome).indoor ? 1 : 0);
    return std::string();
  };
  const std::string input = "mode;indoor;humidity\n2;0;60\n7;0;60\n2;;60\n";
  const BatchTextRun withHook = RunBatchOnText(input, {.nameColumn = "", .hook = hook, .diagnostics = {}});
  // The row with mode 7 is not understood, so the hook is not called for it, but it still uses up
  // number 2 and the next row is 3. Mode 2 reports indoors both when the indoor cell says 0 and
  // when it is empty.
  EXPECT_EQ(seen, (std::vector<std::pair<int, int>>{{1, 1}, {3, 1}}));
  // A hook that returns an empty string must leave no trace in the output.
  EXPECT_EQ(withHook.output, RunBatchOnText(input).output);
}

// Every quantity a mode reads can be given in a list, by its English and its Russian name, and
// no two columns share a name.
TEST(BatchColumns, EveryInputFieldHasAColumnAndARussianName) {
  std::set<std::string> names;
  for (const BatchColumn& column : BatchColumns()) {
    ASSERT_NE(column.russianName, nullptr) << column.name;
    // insert() gives false for a name already in the set. Sharing one set between the languages
    // also catches an English name that equals a Russian one.
    EXPECT_TRUE(names.insert(column.name).second) << column.name;
    EXPECT_TRUE(names.insert(column.russianName).second) << column.russianName;
    // The table must hold Russian names in their folded spelling; one stored otherwise could never
    // equal a folded header cell.
    EXPECT_EQ(FoldColumnName(column.russianName), column.russianName);
    EXPECT_EQ(EnglishColumnName(column.russianName), column.name);
  }
  for (int mode = kFirstMode; mode <= kLastMode; ++mode) {
    for (const FieldRow& field : FieldTable) {
      // SetInputField returning false is taken to mean that the mode has no such input, and the
      // slot is passed over. Fresh blank inputs for each field keep one field's value from
      // affecting the next.
      CalcInputs inputs = BlankInputs(mode);
      if (!SetInputField(inputs, field.slot, 1.0)) continue;
      ASSERT_NE(field.batchColumn.english, nullptr) << "mode " << mode << ", slot " << field.slot;
      const BatchColumn* column = FindBatchColumn(field.batchColumn.english);
      ASSERT_NE(column, nullptr) << field.batchColumn.english;
      // The name has to lead back to the slot it was taken from; otherwise a list's cell would
      // fill a different field.
      EXPECT_EQ(column->slot, field.slot);
    }
  }
}

// Standing water is calculated outdoors, under a non-metal covering, in a pipe: a row's report
// says so whatever its option cells hold (it used to print them as given).
TEST(RunBatch, FreezingRowReportsTheConditionsItWasCalculatedFor) {
  std::vector<ReportValues> seen;
  const auto hook = [&seen](const ComputedRow& row) {
    seen.push_back(ReportValuesOf(row.inputs, row.outcome));
    return std::string();
  };
  // Each option cell is the opposite of what mode 4 is calculated for: pipe 0, indoor 1, metal 1.
  // An option copied unchanged from the row would fail one of the checks below.
  RunBatchOnText("mode;pipe;indoor;metal\n4;0;1;1\n", {.nameColumn = "", .hook = hook, .diagnostics = {}});
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_TRUE(seen[0].isPipe);
  EXPECT_FALSE(seen[0].indoor);
  EXPECT_FALSE(seen[0].metalCover);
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

// Status 0 means that the rows were understood, 1 that some row was not, and 2 that the run could
// not be carried out as asked: wrong arguments, an absent input, or an output place that cannot be
// created.
TEST(LaviorCalc, ExitStatusTellsWhatWentWrong) {
  TempFolder folder;
  WriteFile(folder.path() / "good.csv", "mode;pipe\n1;1\n");
  WriteFile(folder.path() / "bad.csv", "mode;pipe\n1;3\n");
  const std::string good = (folder.path() / "good.csv").string();
  struct Case {
    std::string arguments;
    int exitCode;
  };
  // The /proc paths serve as places that cannot be created: Linux lets no process make files or
  // folders there, so these cases fail even when the tests run as root.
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
  // On the command line a row's message gains the program's name and the input path in front, so
  // that it can be traced to its file.
  EXPECT_EQ(bad.err, "lavior-calc: " + (folder.path() / "bad.csv").string() +
                         ": line 2: column 'pipe': '3' is not 0 or 1\n");
}

TEST(LaviorCalc, StandardInputAndOutput) {
  TempFolder folder;
  WriteFile(folder.path() / "in.csv", "mode;pipe\n1;1\n");
  // The dash stands for standard input, which the redirection fills from the file. Without -o the
  // result goes to standard output.
  const CommandResult result = RunCalc("- <" + (folder.path() / "in.csv").string(), folder);
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_EQ(result.out, RunBatchOnText("mode;pipe\n1;1\n").output);
}

TEST(LaviorCalc, ReportsOnePdfPerUnderstoodRowAndTheSameCsv) {
  TempFolder folder;
  // The second row has an unknown mode. The third leaves pipe empty, which is allowed and takes
  // the initial value, so it still gets a report.
  const std::string input = "mode;pipe\n1;1\n9;1\n5;\n";
  WriteFile(folder.path() / "in.csv", input);
  const fs::path reports = folder.path() / "reports";
  const CommandResult result =
      RunCalc("--reports " + reports.string() + " " + (folder.path() / "in.csv").string(), folder);
  EXPECT_EQ(result.exitCode, 1);  // the second row is not understood
  EXPECT_EQ(result.err, "lavior-calc: " + (folder.path() / "in.csv").string() +
                            ": line 3: column 'mode': '9' is not 1..5\n");  // and nothing else
  EXPECT_EQ(result.out, RunBatchOnText(input).output);
  std::set<std::string> files;
  for (const auto& entry : fs::directory_iterator(reports)) files.insert(entry.path().filename().string());
  // A PDF is named after its data row in four digits. The refused row 2 leaves a gap instead of
  // moving row 3 up, so a file name always leads back to its row. The extra file lists the PDFs,
  // one name to a line.
  EXPECT_EQ(files, (std::set<std::string>{"0001.pdf", "0003.pdf", ".lavior-reports"}));
  EXPECT_EQ(ReadFile(reports / ".lavior-reports"), "0001.pdf\n0003.pdf\n");
  // A PDF file starts with this signature, so the report is neither empty nor some other kind of
  // file.
  EXPECT_EQ(ReadFile(reports / "0001.pdf").substr(0, 5), "%PDF-");
}

}  // namespace

// ---------------------------------------------------------------------------------------------

namespace {

// Keeps what it is handed, piece by piece; fails from the given piece on.
class PiecesSink : public ByteSink {
 public:
  // The default is a count of pieces that no test can reach, so such a sink accepts everything.
  explicit PiecesSink(std::size_t failFrom = SIZE_MAX) : failFrom_(failFrom) {}
  bool Write(std::string_view bytes, Fault& error) override {
    // pieces.size() is the index of the piece now offered: with failFrom 1, piece 0 is kept and
    // piece 1 is refused. A refused piece is not stored, so the size stays put and later pieces
    // are refused too.
    if (pieces.size() >= failFrom_) {
      error = {"disk full", "диск заполнен"};
      return false;
    }
    // The bytes are copied into a string, because the view need not stay valid after the call
    // returns.
    pieces.emplace_back(bytes);
    return true;
  }
  std::string Whole() const {
    std::string whole;
    for (const std::string& piece : pieces) whole += piece;
    return whole;
  }
  std::vector<std::string> pieces;

 private:
  std::size_t failFrom_;
};

}  // namespace

// The writer sizes its buffer for the row before writing it: rows of every length, up to several
// times the buffer, with cells that take the most room (quotes doubled, NULs written as three
// bytes), come out as cell-by-cell appending gives them.
TEST(CsvWriter, RowsOfAnyLengthComeOutWhole) {
  // Written out, 100000 quotes become 200000 bytes plus the enclosing pair, and 70000 NULs at
  // three bytes each become 210000. A buffer sized by the cell's own length would be too small for
  // either.
  const std::string quotes(100000, '"');
  const std::string nuls(70000, '\0');
  const std::string plain(300000, 'x');
  const std::vector<std::vector<std::string>> rows = {
      {"mode", "section"}, {"", ""}, {quotes, "1"}, {"2", nuls}, {plain, quotes + nuls}, {"3;4", "Цех"}};
  PiecesSink sink;
  CsvWriter writer(sink, true);
  // AppendCsvLine adds no byte order mark, so the expected text begins with the one that the
  // writer puts out when its second argument is true.
  std::string expected = "\xEF\xBB\xBF";
  for (const std::vector<std::string>& row : rows) {
    std::vector<OutputCell> cells;
    for (const std::string& text : row) cells.push_back({text, std::nullopt});
    ASSERT_TRUE(writer.WriteRow(cells));
    AppendCsvLine(expected, row);
  }
  ASSERT_TRUE(writer.Finish());
  // More than two pieces show that the rows reached the sink in portions and not as one block, so
  // the places where portions join are tested as well.
  EXPECT_GT(sink.pieces.size(), 2u);
  // Compared with == inside EXPECT_TRUE, since EXPECT_EQ would print both texts on a mismatch, and
  // each is over a million bytes long.
  EXPECT_TRUE(sink.Whole() == expected);

  // A sink that fails is reported, and nothing more is written after it.
  PiecesSink failing(1);
  CsvWriter stopped(failing, false);
  bool written = true;
  // The writer buffers its output, so the sink's refusal may reach WriteRow only some rows later.
  // Up to four rows of 300000 characters are offered, and the loop ends at the first false.
  for (int i = 0; i < 4 && written; ++i) {
    const std::vector<OutputCell> cells = {{plain, std::nullopt}};
    written = stopped.WriteRow(cells);
  }
  EXPECT_FALSE(written);
  // The failure has to last: Finish must not report success after a refused row, and Error must
  // still hold the fault that the sink gave.
  EXPECT_FALSE(stopped.Finish());
  EXPECT_EQ(stopped.Error().english, "disk full");
  EXPECT_EQ(failing.pieces.size(), 1u);
}
