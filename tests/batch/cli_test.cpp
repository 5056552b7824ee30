// lavior-calc through its real command line with the files engineers and accidents make.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <xlsxwriter.h>

#include <set>
#include <thread>

#include "batch_test_support.h"
#include "workbook_fixture.h"

namespace {

using namespace batch_test;
namespace fs = std::filesystem;

// From the README's worked example: a 108 mm pipe outdoors, coolant 350 °C, air 20 °C.
constexpr const char* kPipe108 = "93,7";

std::string Windows1251(const std::string& utf8) {
  // Only the letters the cases use: А..я are D0 90..D1 8F in UTF-8 and C0..FF in Windows-1251.
  std::string out;
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    const auto c = static_cast<unsigned char>(utf8[i]);
    if ((c == 0xD0 || c == 0xD1) && i + 1 < utf8.size()) {
      // Joins the two UTF-8 bytes into a code point and shifts it to the single-byte range: Р is
      // D0 A0, which gives 0x420, and 0x420 - 0x410 + 0xC0 is 0xD0.
      const unsigned code = ((c & 0x1F) << 6) | (static_cast<unsigned char>(utf8[++i]) & 0x3F);
      out += static_cast<char>(code - 0x410 + 0xC0);
    } else {
      out += static_cast<char>(c);
    }
  }
  return out;
}

// The names directly in the folder, hidden ones included. Tests compare the whole set, so a
// leftover file fails them just as a missing one does.
std::set<std::string> FilesIn(const fs::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename().string());
  return names;
}

// Each case runs in a folder of its own and is judged on four things: exit code, number of output
// rows, the thickness or error of each row, and standard error.
TEST(LaviorCalcHostileFiles, EachFileGivesItsRowsOrOneClearMessage) {
  struct Case {
    const char* name;
    std::string input;
    // 1 covers both a list refused as a whole and a list in which a single row is refused while
    // the others are calculated.
    int exitCode;
    // An empty list means that no data row may come out at all, as when the header is refused.
    std::vector<std::string> thicknessMm;  // per output row; "" for a row refused with an error
    std::string stderrHas;                 // "" when standard error must be empty
  };
  std::string wideHeader = "mode;pipe;coolant_temp";
  // Three known columns and 100000 extra ones. The data row of that case ends in 100000
  // semicolons, so it has the same 100003 cells as the header.
  for (int i = 0; i < 100000; ++i) wideHeader += ";s" + std::to_string(i);
  // clang-format off
  const Case cases[] = {
      {"semicolons", "mode;pipe;coolant_temp\n1;1;350\n", 0, {kPipe108}, ""},
      {"commas and a quoted decimal comma", "mode,pipe,air_temp,coolant_temp\n1,1,\"20,0\",350\n", 0, {kPipe108}, ""},
      {"tabs", "mode\tpipe\tcoolant_temp\n1\t1\t350\n", 0, {kPipe108}, ""},
      {"byte-order mark and CRLF", "\xEF\xBB\xBFmode;pipe;coolant_temp\r\n1;1;350\r\n", 0, {kPipe108}, ""},
      {"Windows-1251 Russian names", Windows1251("Режим;Труба;темп_теплоносителя;Раздел\r\n1;1;350;Цех\r\n"), 0,
       {kPipe108}, "read as Windows-1251"},
      {"case and blanks in names", " Mode ;PIPE; Coolant_Temp \n1;1;350\n", 0, {kPipe108}, ""},
      {"extra columns carried", "Раздел;mode;№ чертежа;pipe;coolant_temp\nА-1;1;ТС-12;1;350\n", 0, {kPipe108}, ""},
      {"header wider than used, empty rows", "mode;pipe;coolant_temp;;\n1;1;350;;\n;;;;\n ; ;\n", 0, {kPipe108}, ""},
      {"Unicode minus", "mode;pipe;air_temp;coolant_temp\n1;1;−40;350\n1;1;20;350\n", 1, {"", kPipe108},
       "line 2: column 'air_temp': '−40' is not a number"},
      {"en dash", "mode;pipe;air_temp;coolant_temp\n1;1;–40;350\n", 1, {""}, "'–40' is not a number"},
      {"unit in the cell", "mode;pipe;coolant_temp\n1;1;350 °C\n", 1, {""}, "'350 °C' is not a number"},
      {"thousands blank", "mode;pipe;pipe_diameter_mm;coolant_temp\n1;1;1 020;350\n", 1, {""}, "'1 020' is not a number"},
      {"hexadecimal", "mode;pipe;coolant_temp\n1;1;0x10\n", 1, {""}, "'0x10' is not a number"},
      {"near-miss name", "mode;pipe;coolnt_temp\n1;1;350\n", 1, {}, "did you mean 'coolant_temp'?"},
      {"two letters swapped in a short name", "mdoe;pipe;coolant_temp\n1;1;350\n", 1, {}, "did you mean 'mode'?"},
      {"one letter off a short name", "mode;pipes;coolant_temp\n1;1;350\n", 1, {}, "did you mean 'pipe'?"},
      {"common columns two letters from a short name are carried",
       "name;size;type;note;mode;pipe;coolant_temp\nA;1;2;3;1;1;350\n", 0, {kPipe108}, ""},
      {"mode in Russian twice", "mode;режим\n1;1\n", 1, {}, "column 'режим' given twice"},
      {"unterminated quote", "mode;pipe;coolant_temp;comment\n1;1;350;ok\n1;1;350;\"open\n1;1;350;x\n", 1, {},
       "line 3: a quote opened in this line is never closed"},
      {"empty file", "", 1, {}, "no header row"},
      {"100 000 columns", wideHeader + "\n1;1;350" + std::string(100000, ';') + "\n", 0, {kPipe108}, ""},
  };
  // clang-format on
  for (const Case& c : cases) {
    // Names the case in the failure messages, since all cases share the same checks.
    SCOPED_TRACE(c.name);
    TempFolder folder;
    WriteFile(folder.path() / "in.csv", c.input);
    // With "-o -" the table goes to standard output, where RunCalc picks it up.
    const CommandResult result = RunCalc((folder.path() / "in.csv").string() + " -o -", folder);
    EXPECT_EQ(result.exitCode, c.exitCode) << result.err;
    const auto rows = OutputRows(result.out);
    // Must stop here on a mismatch, because the loop below uses one index for both lists. It ends
    // the whole test, so later cases are not run then.
    ASSERT_EQ(rows.size(), c.thicknessMm.size());
    for (std::size_t r = 0; r < rows.size(); ++r) {
      EXPECT_EQ(rows[r].at("thickness_mm"), c.thicknessMm[r]) << "row " << r;
      // Exactly one of the two is filled: a row has either a thickness or an error. In the
      // "Unicode minus" case the first row has an error and no thickness, the second 93,7 and no
      // error.
      EXPECT_EQ(rows[r].at("error").empty(), !c.thicknessMm[r].empty()) << "row " << r;
    }
    if (c.stderrHas.empty()) {
      EXPECT_EQ(result.err, "");
    } else {
      // A message does not imply failure: the Windows-1251 case exits with 0 and still says how
      // the file was read.
      EXPECT_NE(result.err.find(c.stderrHas), std::string::npos) << result.err;
      EXPECT_LT(result.err.size(), 300u);  // said once, never per row
    }
  }
}

TEST(LaviorCalcHostileFiles, CarriedColumnsStayInTheirPlaceAndTextsArriveAsUtf8) {
  TempFolder folder;
  WriteFile(folder.path() / "in.csv", Windows1251("Раздел;mode;pipe;coolant_temp\nЦех 1;1;1;350\n"));
  const CommandResult result = RunCalc((folder.path() / "in.csv").string() + " -o -", folder);
  ASSERT_EQ(result.exitCode, 0) << result.err;
  // The carried column keeps its place before the input columns, and the result columns follow in
  // a fixed order. The comparison takes everything up to the line feed, so a carriage return
  // before it would fail too.
  EXPECT_EQ(
      result.out.substr(0, result.out.find('\n')),
      "Раздел;mode;pipe;coolant_temp;result;messages;thickness_mm;thickness_m;norm;q_supply;q_return;norm_base;"
      "k_supports;alpha_used;layers;layer_mm;order_mm;installed_mm;material_m3;cladding_m2;q_installed;"
      "surface_temp_installed;check;error");
  // The input held this name and text in Windows-1251; finding them by UTF-8 literals shows that
  // both header and cells were converted.
  EXPECT_EQ(OutputRows(result.out).at(0).at("Раздел"), "Цех 1");
}

// Runs the same input three ways: to a file, to a file with --no-bom, and to standard output.
TEST(LaviorCalcOutput, FileStartsWithAByteOrderMarkUnlessAskedNot) {
  TempFolder folder;
  WriteFile(folder.path() / "in.csv", "mode;pipe\n1;1\n");
  const std::string in = (folder.path() / "in.csv").string();
  ASSERT_EQ(RunCalc(in + " -o " + (folder.path() / "bom.csv").string(), folder).exitCode, 0);
  ASSERT_EQ(RunCalc(in + " --no-bom -o " + (folder.path() / "plain.csv").string(), folder).exitCode, 0);
  const CommandResult toStandardOutput = RunCalc(in + " -o -", folder);
  // The two files may differ in nothing but the three bytes of the mark.
  EXPECT_EQ(ReadFile(folder.path() / "bom.csv"), "\xEF\xBB\xBF" + ReadFile(folder.path() / "plain.csv"));
  // Standard output carries no mark even without --no-bom.
  EXPECT_EQ(toStandardOutput.out, ReadFile(folder.path() / "plain.csv"));
  EXPECT_FALSE(fs::exists(folder.path() / "-"));
}

TEST(LaviorCalcOutput, AFailedRunLeavesTheEarlierFileAndNoPartialOne) {
  TempFolder folder;
  std::string longList = "mode;pipe;coolant_temp\n";
  // Makes the list about 160 000 bytes. The input columns are repeated in the output, so the
  // results are sure to outgrow the file-size limit of the "disk full" case.
  for (int i = 0; i < 20000; ++i) longList += "1;1;350\n";
  WriteFile(folder.path() / "long.csv", longList);
  WriteFile(folder.path() / "bad-header.csv", "mode;pipe;pipe\n1;1;1\n");
  WriteFile(folder.path() / "quote.csv", "mode;pipe\n1;\"1\n");
  const std::string out = (folder.path() / "out.csv").string();
  struct Case {
    const char* name;
    // Either the arguments alone, or a full shell command in parentheses that names the program
    // itself. The loop tells them apart by the opening parenthesis. It must hold no single quote,
    // since it is wrapped in single quotes for sh -c.
    std::string command;
    int exitCode;
    const char* stderrHas;
  };
  // A file-size limit stands in for a full disk: writes past it fail with EFBIG.
  const Case cases[] = {
      {"header refused", (folder.path() / "bad-header.csv").string() + " -o " + out, 1, "given twice"},
      {"unclosed quote", (folder.path() / "quote.csv").string() + " -o " + out, 1, "never closed"},
      {"disk full",
       "(ulimit -f 64; exec " + std::string(LAVIOR_CALC) + " " + (folder.path() / "long.csv").string() +
           " -o " + out + ")",
       2, "File too large"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Put back before each case, so that every case has an earlier result to lose.
    WriteFile(out, "earlier results\n");
    const std::string command =
        std::string(c.command).starts_with("(") ? c.command : std::string(LAVIOR_CALC) + " " + c.command;
    // Goes through RunShell and not RunCalc, whose stdout.txt and stderr.txt would add to the
    // listing checked below.
    const int status = RunShell("sh -c '" + command + "' 2>" + (folder.path() / "err.txt").string());
    EXPECT_EQ(WEXITSTATUS(status), c.exitCode);
    EXPECT_NE(ReadFile(folder.path() / "err.txt").find(c.stderrHas), std::string::npos)
        << ReadFile(folder.path() / "err.txt");
    EXPECT_EQ(ReadFile(out), "earlier results\n");
    // The exact listing also catches a temporary file left under whatever name.
    EXPECT_EQ(FilesIn(folder.path()),
              (std::set<std::string>{"long.csv", "bad-header.csv", "quote.csv", "out.csv", "err.txt"}));
  }
}

TEST(LaviorCalcOutput, StandardOutputThatCannotBeWrittenIsNamed) {
  TempFolder folder;
  WriteFile(folder.path() / "in.csv", "mode;pipe\n1;1\n");
  const fs::path err = folder.path() / "err.txt";
  // Every write to /dev/full fails with ENOSPC. RunCalc cannot be used here, as it sends standard
  // output to a file of its own.
  const int status = RunShell(std::string(LAVIOR_CALC) + " " + (folder.path() / "in.csv").string() +
                              " -o - >/dev/full 2>" + err.string());
  // A failure to write gives 2, as in the "disk full" case, whereas a refused list gives 1.
  EXPECT_EQ(WEXITSTATUS(status), 2);
  EXPECT_NE(ReadFile(err).find("cannot write standard output: No space left on device"), std::string::npos)
      << ReadFile(err);
}

TEST(LaviorCalcOutput, AnInterruptedRunLeavesTheEarlierFile) {
  TempFolder folder;
  const fs::path fifo = folder.path() / "in.fifo";
  const fs::path out = folder.path() / "out.csv";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  WriteFile(out, "earlier results\n");
  // Started directly, without a shell between, so that the signal below reaches lavior-calc
  // itself.
  ChildProcess child({LAVIOR_CALC, fifo.string(), "-o", out.string()});
  ASSERT_TRUE(child.Started());
  // The list arrives through the FIFO and is never finished; the run is stopped half way.
  const int writer = ::open(fifo.c_str(), O_WRONLY);
  // The open above waits until the child has the FIFO open for reading, so from here on the run is
  // known to have reached its input.
  ASSERT_GE(writer, 0);
  std::string rows = "mode;pipe;coolant_temp\n";
  // 5000 rows of 8 bytes and a header of 23 make 40023 bytes. That fits the usual 64 KiB pipe
  // buffer on Linux, so the write below need not wait for the child to read.
  for (int i = 0; i < 5000; ++i) rows += "1;1;350\n";
  ASSERT_EQ(::write(writer, rows.data(), rows.size()), static_cast<ssize_t>(rows.size()));
  // The FIFO, out.csv and the run's temporary file.
  EXPECT_TRUE(WaitForFiles({folder.path()}, [&] { return FilesIn(folder.path()).size() == 3; }));
  // The writing end is still open, so the child cannot have met the end of its input and finished
  // by itself.
  child.Signal(SIGTERM);
  // Comes before the close, which would give the child an end of file and let it finish normally.
  const std::optional<int> status = child.Wait();
  ::close(writer);
  ASSERT_TRUE(status) << "the run did not end";
  // The run must end by the signal itself, not by an exit code, so that whoever started it can see
  // it was interrupted.
  EXPECT_TRUE(WIFSIGNALED(*status) && WTERMSIG(*status) == SIGTERM);
  EXPECT_EQ(ReadFile(out), "earlier results\n");
  // The temporary file seen during the run is gone: the program removes it before the signal ends
  // it.
  EXPECT_EQ(FilesIn(folder.path()), (std::set<std::string>{"in.fifo", "out.csv"}));
}

TEST(LaviorCalcInput, FoldersFifosAndStandardInput) {
  TempFolder folder;
  WriteFile(folder.path() / "in.csv", "mode;pipe;coolant_temp\n1;1;350\n");
  const std::string in = (folder.path() / "in.csv").string();
  // A folder given as the list is refused by name with 2, not read as an empty list.
  const CommandResult directory = RunCalc(folder.path().string(), folder);
  EXPECT_EQ(directory.exitCode, 2);
  EXPECT_NE(directory.err.find("it is a folder"), std::string::npos) << directory.err;
  // The redirection is part of the argument text and is carried out by the shell. Without -o the
  // results go to standard output.
  const CommandResult devStdin = RunCalc("/dev/stdin <" + in, folder);
  EXPECT_EQ(devStdin.exitCode, 0) << devStdin.err;
  EXPECT_EQ(OutputRows(devStdin.out).at(0).at("thickness_mm"), kPipe108);
  const fs::path fifo = folder.path() / "list.fifo";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  // Needs a thread of its own: opening a FIFO for writing waits for a reader, and that reader is
  // started only by the RunCalc call below. On one thread the two would wait for each other.
  std::thread feeder([&fifo, &folder] { WriteFile(fifo, ReadFile(folder.path() / "in.csv")); });
  const CommandResult throughFifo = RunCalc(fifo.string(), folder);
  // Joined before any check, since destroying a thread that is still joinable ends the test
  // program.
  feeder.join();
  EXPECT_EQ(OutputRows(throughFifo.out).at(0).at("thickness_mm"), kPipe108);
  const CommandResult version = RunCalc("--version", folder);
  // The 11 letters of the program name and the blank before the version, which is left unchecked.
  EXPECT_EQ(version.out.substr(0, 12), "lavior-calc ");
  // The shell turns the two quotes into an empty argument, so --reports does get a value, and an
  // empty one is refused.
  EXPECT_EQ(RunCalc(in + " --reports ''", folder).exitCode, 2);
}

// ---------------------------------------------------------------------------------------------
// Reports

TEST(LaviorCalcReports, NamedAfterACellMadeSafeAndUnique) {
  TempFolder folder;
  WriteFile(folder.path() / "in.csv",
            "mode;pipe;Позиция\n1;1;ТС-1\n1;1;../../escape\n1;1;.hidden\n1;1;ТС-1\n1;1;a\x01/b\n1;1;\n");
  const fs::path reports = folder.path() / "reports";
  // The column is asked for in lower case while the header has a capital, so names match
  // regardless of case in Cyrillic too.
  const CommandResult result = RunCalc(
      (folder.path() / "in.csv").string() + " -o - --reports " + reports.string() + " --name-column позиция",
      folder);
  EXPECT_EQ(result.exitCode, 0) << result.err;
  // Row by row: directory parts and a leading dot are dropped, the second ТС-1 gets "-2", the
  // control character and the slash in the fifth cell each become "_", and the empty sixth cell
  // falls back to its row number, 0006.
  EXPECT_EQ(FilesIn(reports), (std::set<std::string>{"ТС-1.pdf", "escape.pdf", "hidden.pdf", "ТС-1-2.pdf",
                                                     "a__b.pdf", "0006.pdf", ".lavior-reports"}));
  // Nothing but the reports folder and RunCalc's own two files has been added beside the list.
  EXPECT_EQ(FilesIn(folder.path()), (std::set<std::string>{"in.csv", "reports", "stdout.txt", "stderr.txt"}));
}

TEST(LaviorCalcReports, AFolderWithReportsIsRefusedUnlessOverwriteWhichRemovesOnlyThose) {
  TempFolder folder;
  const fs::path reports = folder.path() / "reports";
  WriteFile(folder.path() / "three.csv", "mode;pipe\n1;1\n1;1\n1;1\n");
  WriteFile(folder.path() / "one.csv", "mode;pipe\n1;1\n");
  const std::string three = (folder.path() / "three.csv").string() + " -o - --reports " + reports.string();
  const std::string one = (folder.path() / "one.csv").string() + " -o - --reports " + reports.string();
  // Leaves 0001.pdf to 0003.pdf and .lavior-reports, the state the later runs start from.
  ASSERT_EQ(RunCalc(three, folder).exitCode, 0);
  // A PDF that no run has made: its extension alone must not get it removed.
  WriteFile(reports / "drawing.pdf", "the engineer's own");
  WriteFile(reports / "notes.txt", "kept");
  const CommandResult refused = RunCalc(one, folder);
  EXPECT_EQ(refused.exitCode, 2);
  EXPECT_NE(refused.err.find("already holds reports; use --overwrite"), std::string::npos) << refused.err;
  // Three reports, .lavior-reports and the two files added by hand: the refused run has removed
  // nothing.
  EXPECT_EQ(FilesIn(reports).size(), 6u);
  ASSERT_EQ(RunCalc(one + " --overwrite", folder).exitCode, 0);
  // The one-row run writes only 0001.pdf. The earlier 0002.pdf and 0003.pdf must go, or they would
  // pass for results of this list.
  EXPECT_EQ(FilesIn(reports),
            (std::set<std::string>{"0001.pdf", "drawing.pdf", "notes.txt", ".lavior-reports"}));
  EXPECT_EQ(ReadFile(reports / "drawing.pdf"), "the engineer's own");
}

TEST(LaviorCalcReports, SymbolicLinksInTheFolderAreNeverFollowed) {
  TempFolder folder;
  const fs::path reports = folder.path() / "reports";
  fs::create_directories(reports);
  WriteFile(folder.path() / "outside.txt", "precious");
  WriteFile(folder.path() / "in.csv", "mode;pipe\n1;1\n");
  // Without --name-column the first row's report is called 0001.pdf, so the link sits exactly
  // where the run will write.
  fs::create_symlink(folder.path() / "outside.txt", reports / "0001.pdf");
  // A planted list naming the link: --overwrite removes the link, not its target.
  WriteFile(reports / ".lavior-reports", "0001.pdf\n../outside.txt\n");
  const std::string in = (folder.path() / "in.csv").string() + " -o - --reports " + reports.string();
  EXPECT_EQ(RunCalc(in, folder).exitCode, 2);
  EXPECT_EQ(RunCalc(in + " --overwrite", folder).exitCode, 0);
  // The target was within reach in two ways, through the link and through the "../" entry in the
  // list, and neither may change it.
  EXPECT_EQ(ReadFile(folder.path() / "outside.txt"), "precious");
  // The link has been replaced by a regular file with the report in it.
  EXPECT_FALSE(fs::is_symlink(reports / "0001.pdf"));
  EXPECT_EQ(ReadFile(reports / "0001.pdf").substr(0, 5), "%PDF-");
  // A list that is itself a link is not written through.
  fs::remove(reports / ".lavior-reports");
  fs::create_symlink(folder.path() / "outside.txt", reports / ".lavior-reports");
  // Here even --overwrite is refused, because the run would have to write its list through the
  // link.
  EXPECT_EQ(RunCalc(in + " --overwrite", folder).exitCode, 2);
  EXPECT_EQ(ReadFile(folder.path() / "outside.txt"), "precious");
}

// ---------------------------------------------------------------------------------------------
// Workbooks

TEST(LaviorCalcWorkbook, RoundTripWithNumbersAsNumbers) {
  TempFolder folder;
  const fs::path in = folder.path() / "pipes.xlsx";
  lxw_workbook* workbook = workbook_new(in.c_str());
  lxw_worksheet* sheet = workbook_add_worksheet(workbook, nullptr);
  const char* header[] = {"Раздел", "Mode", "pipe", "air_temp", "coolant_temp"};
  // "Mode" is capitalised on purpose: it must be recognised and still come back spelled as it was
  // given.
  for (int c = 0; c < 5; ++c) worksheet_write_string(sheet, 0, static_cast<lxw_col_t>(c), header[c], nullptr);
  worksheet_write_string(sheet, 1, 0, "Цех 1", nullptr);
  worksheet_write_number(sheet, 1, 1, 1, nullptr);
  worksheet_write_number(sheet, 1, 2, 1, nullptr);
  worksheet_write_number(sheet, 1, 3, 20, nullptr);
  worksheet_write_number(sheet, 1, 4, 350, nullptr);
  worksheet_write_string(sheet, 2, 0, "Цех 2", nullptr);
  worksheet_write_number(sheet, 2, 1, 1, nullptr);
  worksheet_write_number(sheet, 2, 2, 1, nullptr);
  worksheet_write_number(sheet, 2, 3, 20.12345678901234, nullptr);  // all 16 digits are kept
  worksheet_write_string(sheet, 2, 4, "350", nullptr);              // a number typed as text
  // The file is written only by this call, which also frees the workbook, so neither pointer may
  // be used after it.
  ASSERT_EQ(workbook_close(workbook), LXW_NO_ERROR);

  const fs::path out = folder.path() / "results.xlsx";
  const CommandResult result = RunCalc(in.string() + " -o " + out.string(), folder);
  ASSERT_EQ(result.exitCode, 0) << result.err;
  const auto rows = ReadWorkbook(out);
  ASSERT_EQ(rows.size(), 3u);
  // Cells are looked up by header text, so the checks do not depend on where the result columns
  // stand.
  std::map<std::string, std::size_t> column;
  for (std::size_t c = 0; c < rows[0].size(); ++c) column[rows[0][c].text] = c;
  for (std::size_t r = 1; r < 3; ++r) {
    SCOPED_TRACE(r);
    EXPECT_EQ(rows[r].at(column.at("Раздел")).text, "Цех " + std::to_string(r));
    EXPECT_FALSE(rows[r].at(column.at("Раздел")).isNumber);
    // In the second row coolant_temp was typed as text and must still come out as a number cell.
    for (const char* numeric : {"Mode", "coolant_temp", "thickness_mm", "thickness_m", "norm"}) {
      EXPECT_TRUE(rows[r].at(column.at(numeric)).isNumber) << numeric;
    }
    EXPECT_EQ(rows[r].at(column.at("thickness_mm")).text, kPipe108);
    // A number cell is read back without trailing zeros, hence "146" and not "146,0".
    EXPECT_EQ(rows[r].at(column.at("norm")).text, "146");
    EXPECT_FALSE(rows[r].at(column.at("result")).isNumber);
  }
  // Had the value passed through a shorter decimal form on the way, its last digits would be lost
  // here.
  EXPECT_EQ(rows[2].at(column.at("air_temp")).text, "20,12345678901234");
}

TEST(LaviorCalcWorkbook, TheReadmeWorkedExampleGivesTheSameNumbersThroughCsvAndXlsx) {
  // The input and output blocks of the README's worked example.
  const std::string readme = ReadFile(README_FILE);
  // Returns the first block indented by four blanks after the given text, with the indentation
  // removed; the block ends at the first line without it. If the text is not found, npos + 1 wraps
  // to 0 and the result is empty unless the README itself begins with such a block.
  const auto block = [&readme](const std::string& after) {
    std::size_t start = readme.find(after);
    start = readme.find("\n    ", start) + 1;
    std::string lines;
    while (readme.compare(start, 4, "    ") == 0) {
      const std::size_t end = readme.find('\n', start);
      lines += readme.substr(start + 4, end - start - 4) + "\n";
      start = end + 1;
    }
    return lines;
  };
  const std::string input = block("Worked example. `pipelines.csv`:");
  const std::string expected = block("`lavior-calc pipelines.csv` writes:");
  // Catches a README whose wording has changed, before an empty list is passed to the program.
  ASSERT_NE(input, "");
  TempFolder folder;
  WriteFile(folder.path() / "pipelines.csv", input);
  const CommandResult csv = RunCalc((folder.path() / "pipelines.csv").string(), folder);
  // Compared as one text, so separators, number format and line ends must match the README as
  // well.
  EXPECT_EQ(csv.out, expected);
  const fs::path xlsx = folder.path() / "results.xlsx";
  // The same list again; the .xlsx ending of the output name makes the results a workbook.
  ASSERT_EQ(RunCalc((folder.path() / "pipelines.csv").string() + " -o " + xlsx.string(), folder).exitCode, 0);
  // The workbook back through lavior-calc's own reading gives the same cells.
  const auto sheet = ReadWorkbook(xlsx);
  const auto expectedRows = ReadAll(expected);
  ASSERT_EQ(sheet.size(), expectedRows.size());
  for (std::size_t r = 0; r < sheet.size(); ++r) {
    for (std::size_t c = 0; c < expectedRows[r].size(); ++c) {
      // A sheet row may end before the expected one does; the cells it lacks count as empty.
      const std::string got = c < sheet[r].size() ? sheet[r][c].text : "";
      // A number cell comes back in its shortest form: 146,0 as 146, 0,093689 as is.
      if (c < sheet[r].size() && sheet[r][c].isNumber) {
        // std::stod would stop at the decimal comma and compare only whole parts, so the comma
        // becomes a point first: 0,093689 is read as 0.093689.
        EXPECT_DOUBLE_EQ(std::stod(FirstCommaToPointForTest(got)),
                         std::stod(FirstCommaToPointForTest(expectedRows[r][c])))
            << r << "," << c;
      } else {
        // Text cells have no second form and must match character for character.
        EXPECT_EQ(got, expectedRows[r][c]) << r << "," << c;
      }
    }
  }
}

}  // namespace
