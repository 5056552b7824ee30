// lavior-calc through its real command line against files and conditions set up to lose data:
// outputs that are the input or each other, targets that are not plain files, a full disk, a
// tampered reports folder, interrupting signals, and workbooks and texts made to mislead.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <algorithm>
#include <csignal>
#include <cstring>
#include <functional>
#include <set>

#include "batch/text_encoding.h"
#include "batch/xlsx_reader.h"
#include "batch_test_support.h"
#include "workbook_fixture.h"

namespace {

using namespace batch_test;
namespace fs = std::filesystem;

// From the README's worked example: a 108 mm pipe outdoors, coolant 350 °C, air 20 °C.
constexpr const char* kPipe108 = "93,7";
// The columns left out, such as the pipe diameter and the air temperature, fall back to the
// program's initial values, so this row is expected to give the same 93,7 mm as the first row of
// kWorkedExample, which spells them out.
const std::string kOneRow = "mode;pipe;coolant_temp\n1;1;350\n";

// Bare names of one level, subfolders and dot files included. A set makes comparisons independent
// of directory order. In the folder of a case the list also holds the .stdout and .stderr that
// RunIn leaves there, and a folder that does not exist makes directory_iterator throw.
std::set<std::string> FilesIn(const fs::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename().string());
  return names;
}

// Looks for the ".part-" mark in the names of this folder alone, not below it. A test whose output
// goes to a subfolder has to ask about that folder separately.
bool AnyTemporaryIn(const fs::path& folder) {
  for (const std::string& name : FilesIn(folder)) {
    if (name.find(".part-") != std::string::npos) return true;
  }
  return false;
}

// The running number in the note makes the rows differ from each other. A row takes 14 to 18 bytes
// here: 20000 rows come to about 350 KB and 50000 to about 890 KB.
std::string LongList(int rows) {
  std::string list = "mode;pipe;coolant_temp;note\n";
  for (int i = 0; i < rows; ++i) list += "1;1;350;row " + std::to_string(i) + "\n";
  return list;
}

// The form of reports/.lavior-reports: one bare file name per line, each line ended by a newline.
// The names match the two PDF files that folderWith lays out.
const std::string kEarlierReports = "0001.pdf\n0002.pdf\n";

// Runs a shell line in the folder with {calc} standing for the program.
CommandResult RunIn(const fs::path& folder, std::string line) {
  const std::string calc = LAVIOR_CALC;
  // Each search starts again where the path was just put in, so that path must not contain {calc}
  // itself. The 6 in the replacement is the length of "{calc}"; a line may hold it more than once.
  for (std::size_t at = line.find("{calc}"); at != std::string::npos; at = line.find("{calc}", at)) {
    line.replace(at, 6, calc);
  }
  // Both streams are kept in dot files inside the case's folder. A second RunIn in the same folder
  // overwrites them, which is harmless to an earlier CommandResult, as its texts have been read by
  // then.
  const fs::path out = folder / ".stdout";
  const fs::path err = folder / ".stderr";
  // The parentheses make one subshell of the line, so the redirections cover each command in it,
  // background ones too, and a ulimit set in it ends with it. With && nothing runs when the folder
  // cannot be entered.
  const std::string command =
      "cd '" + folder.string() + "' && (" + line + ") >" + out.string() + " 2>" + err.string();
  const int status = RunShell(command);
  // The exit code is that of the shell line, not necessarily of lavior-calc: a pipeline reports
  // its last command, "a; b" reports b, and a closing wait without operands reports 0.
  return {WEXITSTATUS(status), ReadFile(out), ReadFile(err)};
}

// One row of a test table: what to lay out, what to run and what must hold afterwards. RunCases
// goes through the fields in this order, and the aggregate initialisers in the tests depend on it
// too.
struct HostileCase {
  const char* name;
  std::function<void(const fs::path&)> make;  // lays out the folder
  std::string line;                           // the shell line, {calc} for lavior-calc
  // Expected from the whole shell line. Where the line ends in wait, cat or head, the outcome of
  // lavior-calc itself has to show in standard error or in a file that check reads.
  int exitCode;
  std::string stderrHas;  // "" when standard error must be empty
  // Runs after the command while the folder still exists. It may be nullptr when the exit code and
  // the message say enough.
  std::function<void(const fs::path&, const CommandResult&)> check;
};

// Gives each case a new temporary folder, so no case sees files of another, then compares exit
// code, messages and leftovers. Failures are EXPECTs, so one failing case does not keep the later
// ones from running.
void RunCases(const std::vector<HostileCase>& cases) {
  for (const HostileCase& c : cases) {
    // Puts the case's name on each failure below, including those raised inside make and check,
    // which otherwise would point only at a shared lambda.
    SCOPED_TRACE(c.name);
    TempFolder folder;
    c.make(folder.path());
    const CommandResult result = RunIn(folder.path(), c.line);
    EXPECT_EQ(result.exitCode, c.exitCode) << result.err;
    if (c.stderrHas.empty()) {
      // An empty stderrHas is a demand for silence and not a wildcard: a stray warning on a
      // successful run fails the case.
      EXPECT_EQ(result.err, "");
    } else {
      EXPECT_NE(result.err.find(c.stderrHas), std::string::npos) << result.err;
      // One message per line, each naming the program.
      for (std::size_t start = 0; start < result.err.size();) {
        // Walks standard error line by line and compares the 13 characters of "lavior-calc: " at
        // each start. A last line without a newline is checked as well. A cell text quoted with a
        // raw line break would start a line without the prefix and fail here.
        const std::size_t end = result.err.find('\n', start);
        EXPECT_EQ(result.err.compare(start, 13, "lavior-calc: "), 0) << result.err;
        start = end == std::string::npos ? result.err.size() : end + 1;
      }
      // A message that quotes input must not pass a NUL on to the terminal or the log.
      EXPECT_EQ(result.err.find('\0'), std::string::npos);
    }
    if (c.check) c.check(folder.path(), result);
    // Holds for runs that fail as well as for those that succeed, but looks only at the top folder
    // of the case.
    EXPECT_FALSE(AnyTemporaryIn(folder.path()));
  }
}

// ---------------------------------------------------------------------------------------------
// Outputs

TEST(LaviorCalcHostileOutputs, NothingTheUserHadIsLost) {
  // The returned lambda keeps its own copy of the text, because it runs later, from RunCases, when
  // the argument is gone.
  const auto withInput = [](const std::string& text) {
    return [text](const fs::path& folder) { WriteFile(folder / "in.csv", text); };
  };
  // Compares the whole content, so truncating, appending or rewriting the file would show. The
  // file name is kept as a pointer, which is fine for the string literals passed here.
  const auto unchanged = [](const char* file, std::string text) {
    return [file, text](const fs::path& folder, const CommandResult&) {
      EXPECT_EQ(ReadFile(folder / file), text);
    };
  };
  // Reads the first result row by column name. A run that wrote no row makes at(0) throw, which
  // also fails the test.
  const auto oneResult = [](const char* file) {
    return [file](const fs::path& folder, const CommandResult&) {
      EXPECT_EQ(OutputRows(ReadFile(folder / file)).at(0).at("thickness_mm"), kPipe108);
    };
  };
  // The refusals expect exit code 2 and the file as it was before; the accepted targets expect 0
  // and the result at the place the user named. Paths are spelled differently on purpose, such as
  // out.csv and ./out.csv, so comparing the arguments as text would not find the clash.
  const std::vector<HostileCase> cases = {
      // The same file named twice in different words.
      {"-o and --explain the same file", withInput(kOneRow), "{calc} in.csv -o out.csv --explain ./out.csv",
       2, "--explain and -o name the same file",
       [](const fs::path& folder, const CommandResult&) { EXPECT_FALSE(fs::exists(folder / "out.csv")); }},
      {"-o through a link to --explain",
       [](const fs::path& folder) {
         // The two names share no text at all: only following link.csv leads to explain.jsonl. The
         // earlier content shows whether the file was opened for writing before the clash was
         // noticed.
         WriteFile(folder / "in.csv", kOneRow);
         WriteFile(folder / "explain.jsonl", "earlier\n");
         fs::create_symlink("explain.jsonl", folder / "link.csv");
       },
       "{calc} in.csv -o link.csv --explain explain.jsonl", 2, "name the same file",
       unchanged("explain.jsonl", "earlier\n")},
      {"-o the input workbook",
       [](const fs::path& folder) {
         WriteWorkbook(folder / "two.xlsx", SheetOf({{"mode", "pipe"}, {"1", "1"}}));
       },
       "{calc} two.xlsx -o ./two.xlsx", 2, "is the input file",
       [](const fs::path& folder, const CommandResult&) {
         // A ZIP archive, and so a workbook, begins with "PK". An input emptied by opening it for
         // output would give an empty string here.
         EXPECT_EQ(ReadFile(folder / "two.xlsx").substr(0, 2), "PK");
       }},
      {"-o the input read from standard input", withInput(kOneRow), "{calc} - -o in.csv <in.csv", 2,
       "is the input file", unchanged("in.csv", kOneRow)},
      {"--explain the input", withInput(kOneRow), "{calc} in.csv -o out.csv --explain in.csv", 2,
       "is the input file", unchanged("in.csv", kOneRow)},
      {"-o /dev/stdout beside --explain -", withInput(kOneRow), "{calc} in.csv -o /dev/stdout --explain -", 2,
       "name the same file", nullptr},
      // Targets that are no plain files.
      {"a device is written, not replaced", withInput(kOneRow), "{calc} in.csv -o /dev/null", 0, "",
       [](const fs::path&, const CommandResult&) {
         // A program that writes a temporary file and renames it over the target would turn
         // /dev/null into a plain file for the whole system, given the rights to do so. It must
         // still be a character device after the run.
         struct stat status {};
         ASSERT_EQ(::stat("/dev/null", &status), 0);
         EXPECT_TRUE(S_ISCHR(status.st_mode));
       }},
      {"/dev/stdout is standard output", withInput(kOneRow),
       "{calc} in.csv --no-bom -o /dev/stdout | cat >piped.csv", 0, "", oneResult("piped.csv")},
      {"a FIFO is written, not replaced",
       [](const fs::path& folder) {
         WriteFile(folder / "in.csv", kOneRow);
         // An ASSERT leaves only this lambda; RunCases still runs the line and reports what
         // follows from it.
         ASSERT_EQ(::mkfifo((folder / "results.fifo").c_str(), 0600), 0);
       },
       "cat results.fifo >got.csv & {calc} in.csv -o results.fifo; wait", 0, "",
       [](const fs::path& folder, const CommandResult&) {
         // Opening a FIFO waits until both ends are there, so it does not matter whether cat or
         // lavior-calc comes first, and wait lets cat finish got.csv before this check. The 0
         // expected is the status of wait; success of the run itself shows in the row read from
         // got.csv.
         EXPECT_TRUE(fs::is_fifo(folder / "results.fifo"));
         EXPECT_EQ(OutputRows(ReadFile(folder / "got.csv")).at(0).at("thickness_mm"), kPipe108);
       }},
      {"a workbook into a FIFO",
       [](const fs::path& folder) {
         // A pipe cannot be rewound, so the bytes of the workbook have to arrive in order from the
         // first one on. That got.xlsx starts with "PK" shows the archive came through from its
         // beginning.
         WriteFile(folder / "in.csv", kOneRow);
         ASSERT_EQ(::mkfifo((folder / "results.xlsx").c_str(), 0600), 0);
       },
       "cat results.xlsx >got.xlsx & {calc} in.csv -o results.xlsx; wait", 0, "",
       [](const fs::path& folder, const CommandResult&) {
         EXPECT_TRUE(fs::is_fifo(folder / "results.xlsx"));
         EXPECT_EQ(ReadFile(folder / "got.xlsx").substr(0, 2), "PK");
       }},
      {"a link is followed and its target replaced in its own folder",
       [](const fs::path& folder) {
         WriteFile(folder / "in.csv", kOneRow);
         fs::create_directory(folder / "elsewhere");
         WriteFile(folder / "elsewhere" / "real.csv", "earlier\n");
         // The link leads to another folder, which tells replacing the target apart from replacing
         // the link: the latter would leave a plain link.csv here and the earlier text in
         // real.csv.
         fs::create_symlink(folder / "elsewhere" / "real.csv", folder / "link.csv");
       },
       "{calc} in.csv -o link.csv", 0, "",
       [oneResult](const fs::path& folder, const CommandResult& result) {
         EXPECT_TRUE(fs::is_symlink(folder / "link.csv"));
         oneResult("elsewhere/real.csv")(folder, result);
         // RunCases does not look into subfolders, and a temporary file beside the real target
         // would be in this one.
         EXPECT_FALSE(AnyTemporaryIn(folder / "elsewhere"));
       }},
      {"a link to nowhere",
       [](const fs::path& folder) {
         WriteFile(folder / "in.csv", kOneRow);
         // Even the folder of the target is missing. The run has to refuse instead of creating the
         // file elsewhere or putting a plain file in place of the link.
         fs::create_symlink("missing/out.csv", folder / "link.csv");
       },
       "{calc} in.csv -o link.csv", 2, "cannot write link.csv: a symbolic link to nowhere",
       [](const fs::path& folder, const CommandResult&) {
         EXPECT_TRUE(fs::is_symlink(folder / "link.csv"));
       }},
      {"an existing file keeps its permission bits",
       [](const fs::path& folder) {
         WriteFile(folder / "in.csv", kOneRow);
         WriteFile(folder / "out.csv", "earlier\n");
         // Mode 0640 differs from the 0644 that a new file gets under the common umask 022, so a
         // replacement that forgot to carry the bits over would show.
         fs::permissions(folder / "out.csv",
                         fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
       },
       "{calc} in.csv -o out.csv", 0, "",
       [](const fs::path& folder, const CommandResult&) {
         EXPECT_EQ(fs::status(folder / "out.csv").permissions(),
                   fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
       }},
      {"a read-only file is refused",
       [](const fs::path& folder) {
         WriteFile(folder / "in.csv", kOneRow);
         WriteFile(folder / "out.csv", "earlier\n");
         // Renaming over a file needs write permission on its folder only, not on the file. The
         // program therefore has to look at the file's own bits, or a file the user protected
         // would be replaced.
         fs::permissions(folder / "out.csv", fs::perms::owner_read | fs::perms::group_read);
       },
       "{calc} in.csv -o out.csv", 2, "cannot write out.csv: the file is read-only",
       unchanged("out.csv", "earlier\n")},
      // A full disk while the workbook is written: the library's own temporary file is cut
      // short long before the compressed workbook reaches the limit.
      {"a full disk under a workbook",
       [](const fs::path& folder) {
         // The limit set by ulimit -f stands in for the full disk. Writing past it raises SIGXFSZ,
         // which by default kills the process; exit code 2 together with a message shows that the
         // program met a failed write and handled it.
         WriteFile(folder / "in.csv", LongList(20000));
         WriteFile(folder / "out.xlsx", "earlier\n");
       },
       "ulimit -f 1024; {calc} in.csv -o out.xlsx", 2, "cannot write out.xlsx",
       unchanged("out.xlsx", "earlier\n")},
      {"a reader that stops early ends the run quietly", withInput(LongList(50000)),
       "({calc} in.csv; echo $? >status) | head -c 100 >/dev/null", 0, "",
       [](const fs::path& folder, const CommandResult&) {
         // Not killed by SIGPIPE (141), no message, and not a success: the run did not finish.
         EXPECT_EQ(ReadFile(folder / "status"), "2\n");
       }},
      {"a reader of the explain lines that stops early", withInput(LongList(20000)),
       "({calc} in.csv -o out.csv --explain -; echo $? >status) | head -c 100 >/dev/null", 0, "",
       [](const fs::path& folder, const CommandResult&) {
         // The pipeline's own status is that of head, so the code of lavior-calc is saved in a
         // file. The output of 20000 rows is far more than a pipe holds, so the program surely
         // writes after head has gone.
         EXPECT_EQ(ReadFile(folder / "status"), "2\n");
         // The results were going to a file that nothing was wrong with, yet the run did not
         // finish, so they must not appear under their final name.
         EXPECT_FALSE(fs::exists(folder / "out.csv"));
       }},
  };
  RunCases(cases);
}

// The list in reports/.lavior-reports decides what --overwrite may remove. These cases give it
// false names, a wrong kind of file or a size beyond reason, and let runs fail at different points
// to see that earlier reports are still there.
TEST(LaviorCalcHostileOutputs, TheReportsFolderIsNeverTrustedBeyondItsList) {
  // Lays out two earlier reports, a file of the user's own and the given list. in.csv gives one
  // report; bad.csv names a column twice, which stops the run at its header.
  const auto folderWith = [](std::string listing) {
    return [listing](const fs::path& folder) {
      WriteFile(folder / "in.csv", "mode;pipe\n1;1\n");
      WriteFile(folder / "bad.csv", "mode;pipe;pipe\n1;1;1\n");
      fs::create_directory(folder / "reports");
      WriteFile(folder / "reports" / "0001.pdf", "earlier 1");
      WriteFile(folder / "reports" / "0002.pdf", "earlier 2");
      WriteFile(folder / "reports" / "notes.txt", "kept");
      WriteFile(folder / "reports" / ".lavior-reports", listing);
    };
  };
  // For runs that fail: the earlier reports must be as they were, so removing them has to wait
  // until the run has succeeded.
  const auto keptEarlier = [](const fs::path& folder, const CommandResult&) {
    EXPECT_EQ(ReadFile(folder / "reports" / "0001.pdf"), "earlier 1");
    EXPECT_EQ(ReadFile(folder / "reports" / "0002.pdf"), "earlier 2");
    EXPECT_EQ(ReadFile(folder / "reports" / "notes.txt"), "kept");
  };
  const std::vector<HostileCase> cases = {
      // The next run would refuse a folder the failed one made as one that "already holds reports".
      {"a header that stops the run leaves no folder it made",
       [](const fs::path& folder) { WriteFile(folder / "bad.csv", "mode;pipe;pipe\n1;1;1\n"); },
       "{calc} bad.csv --reports made/reports; {calc} bad.csv --reports made/reports", 1, "given twice",
       [](const fs::path& folder, const CommandResult& result) {
         // Checks the parent, so both levels created for made/reports must be gone again. Standard
         // error holds the messages of both runs, and the second must complain of the header, not
         // of the folder.
         EXPECT_FALSE(fs::exists(folder / "made"));
         EXPECT_EQ(result.err.find("already holds reports"), std::string::npos) << result.err;
       }},
      {"a header that stops the run leaves an empty folder without a list",
       [](const fs::path& folder) {
         WriteFile(folder / "bad.csv", "mode;pipe;pipe\n1;1;1\n");
         // This folder was there before the run, so unlike the one above it has to stay, and stay
         // empty.
         fs::create_directory(folder / "reports");
       },
       "{calc} bad.csv --reports reports", 1, "given twice",
       [](const fs::path& folder, const CommandResult&) { EXPECT_TRUE(fs::is_empty(folder / "reports")); }},
      {"--overwrite and a header that stops the run", folderWith(kEarlierReports),
       "{calc} bad.csv --reports reports --overwrite", 1, "given twice", keptEarlier},
      {"--overwrite and an output that cannot be written", folderWith(kEarlierReports),
       "{calc} in.csv --reports reports --overwrite -o missing/out.csv", 2, "cannot write missing/out.csv",
       keptEarlier},
      {"--overwrite after a run that succeeded", folderWith(kEarlierReports),
       "{calc} in.csv --reports reports --overwrite -o -", 0, "",
       [](const fs::path& folder, const CommandResult&) {
         // 0001.pdf replaced by this run's, 0002.pdf of the earlier run gone.
         EXPECT_EQ(FilesIn(folder / "reports"),
                   (std::set<std::string>{"0001.pdf", "notes.txt", ".lavior-reports"}));
         EXPECT_EQ(ReadFile(folder / "reports" / "0001.pdf").substr(0, 5), "%PDF-");
         // The new list names this run's reports only. If 0002.pdf were still in it, a later
         // --overwrite could remove a file that the user has since given that name.
         EXPECT_EQ(ReadFile(folder / "reports" / ".lavior-reports"), "0001.pdf\n");
       }},
      {"a listed name hiding another file behind a NUL",
       folderWith(std::string("notes.txt\0.pdf\n0002.pdf\n", 24)),
       "{calc} in.csv --reports reports --overwrite -o -", 0, "",
       [](const fs::path& folder, const CommandResult&) {
         // As a whole the entry ends in .pdf, but taken as a C string it stops at the NUL and
         // names notes.txt. The length 24 is passed with the literal because the string would
         // otherwise end at that NUL: 15 bytes for the first line and 9 for the second.
         EXPECT_EQ(ReadFile(folder / "reports" / "notes.txt"), "kept");
         // The bad entry does not end the reading of the list: the proper name after it is still
         // acted on.
         EXPECT_FALSE(fs::exists(folder / "reports" / "0002.pdf"));
       }},
      {"listed names that are no reports of this folder", folderWith("../in.csv\nnotes.txt\n.hidden.pdf\n"),
       "{calc} in.csv --reports reports --overwrite -o -", 0, "",
       [](const fs::path& folder, const CommandResult&) {
         // "../in.csv" leads out of the reports folder, here to the very input of the run.
         EXPECT_EQ(ReadFile(folder / "in.csv"), "mode;pipe\n1;1\n");
         EXPECT_EQ(ReadFile(folder / "reports" / "notes.txt"), "kept");
         // Never listed, so never removed.
         EXPECT_EQ(ReadFile(folder / "reports" / "0002.pdf"), "earlier 2");
       }},
      {"a FIFO in the list's place",
       [&folderWith](const fs::path& folder) {
         folderWith("")(folder);
         fs::remove(folder / "reports" / ".lavior-reports");
         // Opening a FIFO for reading normally waits for a writer, and there is none, so a program
         // that opened the list without looking at its kind would hang this test.
         ASSERT_EQ(::mkfifo((folder / "reports" / ".lavior-reports").c_str(), 0600), 0);
       },
       "{calc} in.csv --reports reports --overwrite -o -", 2,
       "reports/.lavior-reports: it is not a regular file", keptEarlier},
      {"a list larger than any real one",
       [&folderWith](const fs::path& folder) {
         folderWith("")(folder);
         // One byte over 16 MiB, that is 16777217 bytes. Growing the file this way leaves a hole,
         // so it takes almost no disk space or time.
         fs::resize_file(folder / "reports" / ".lavior-reports", (std::uintmax_t{16} << 20) + 1);
       },
       "{calc} in.csv --reports reports --overwrite -o -", 2, "larger than any list of reports", keptEarlier},
      // Qt reads options of its own from the arguments it is given; these are lavior-calc's.
      {"an argument that Qt would take for its own",
       [](const fs::path& folder) { WriteFile(folder / "in.csv", "mode;pipe;-platform\n1;1;-reverse\n"); },
       "{calc} in.csv -o - --reports reports --name-column -platform", 0, "",
       [](const fs::path& folder, const CommandResult&) {
         // "-platform" is a column name here and "-reverse" a cell that names the report. Had
         // either been taken as an option, the report would be missing or called otherwise.
         EXPECT_EQ(FilesIn(folder / "reports"), (std::set<std::string>{"-reverse.pdf", ".lavior-reports"}));
       }},
  };
  RunCases(cases);
}

// A run stopped by a signal while it writes: the earlier results stay, no temporary file is
// left, and every report in the list is complete.
TEST(LaviorCalcHostileOutputs, EveryCatchableSignalLeavesNoPartialFile) {
  // The default action of each of these ends the process, so without a handler no clean-up would
  // run. SIGKILL and SIGSTOP are absent because no program can catch them.
  for (const int signalNumber : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGUSR1, SIGUSR2, SIGALRM}) {
    SCOPED_TRACE(strsignal(signalNumber));
    TempFolder folder;
    const fs::path out = folder.path() / "out.csv";
    const fs::path reports = folder.path() / "reports";
    // The run has to leave this text alone until it finishes; explain.jsonl is the opposite case,
    // a file that does not exist beforehand.
    WriteFile(out, "earlier results\n");
    int input[2];
    ASSERT_EQ(::pipe(input), 0);
    // The rows wait in the pipe, which stays open: reports are being written when the signal
    // arrives, and the run waits for more rows after the last.
    std::string rows = "mode;pipe;coolant_temp\n";
    for (int i = 0; i < 400; ++i) rows += "1;1;350\n";
    // Written before the child exists, so nobody is reading yet. That works because 23 bytes of
    // header and 400 rows of 8 bytes make 3223 bytes, which fit into the pipe; many more rows
    // could block the test here.
    ASSERT_EQ(::write(input[1], rows.data(), rows.size()), static_cast<ssize_t>(rows.size()));
    ChildProcess child({LAVIOR_CALC, "-", "-o", out.string(), "--explain",
                        (folder.path() / "explain.jsonl").string(), "--reports", reports.string()},
                       input[0]);
    ::close(input[0]);
    ASSERT_TRUE(child.Started());
    // The second report shows that the run is well under way, with nearly 400 still to come. Both
    // folders are watched because reports does not exist when the child starts.
    EXPECT_TRUE(WaitForFiles({folder.path(), reports}, [&] { return fs::exists(reports / "0002.pdf"); }));
    child.Signal(signalNumber);
    // The write end of the pipe is closed only after this, so the child does not see the end of
    // its input first and finish by itself.
    const std::optional<int> status = child.Wait();
    ::close(input[1]);
    ASSERT_TRUE(status) << "the run did not end";
    // The process has to die of the signal itself, not exit with a code of its own, so that a
    // shell or a supervisor sees that it was interrupted.
    EXPECT_TRUE(WIFSIGNALED(*status) && WTERMSIG(*status) == signalNumber);
    EXPECT_EQ(ReadFile(out), "earlier results\n");
    EXPECT_FALSE(fs::exists(folder.path() / "explain.jsonl"));
    EXPECT_FALSE(AnyTemporaryIn(folder.path()));
    EXPECT_FALSE(AnyTemporaryIn(reports));
    const std::string listing = ReadFile(reports / ".lavior-reports");
    // Since 0002.pdf was already there when the signal was sent, a list without entries would mean
    // reports that the next run does not know as its own.
    EXPECT_NE(listing, "");
    for (std::size_t start = 0; start < listing.size();) {
      const std::size_t end = listing.find('\n', start);
      const std::string pdf = ReadFile(reports / listing.substr(start, end - start));
      EXPECT_EQ(pdf.substr(0, 5), "%PDF-");
      // A PDF ends with the %%EOF mark, so finding it in the last 16 bytes shows that the file was
      // written to its end. A shorter file is searched from its start, which keeps the subtraction
      // from wrapping round.
      EXPECT_NE(pdf.find("%%EOF", pdf.size() > 16 ? pdf.size() - 16 : 0), std::string::npos);
      start = end + 1;
    }
  }
}

// ---------------------------------------------------------------------------------------------
// Inputs

// The README's worked example, as rows of cells.
const std::vector<std::vector<std::string>> kWorkedExample = {
    {"mode", "pipe", "indoor", "long_service", "air_temp", "pipe_diameter_mm", "coolant_temp",
     "channel_pipe_mm", "supply_temp"},
    {"1", "1", "0", "0", "20", "108", "350", "", ""},
    {"1", "0", "1", "1", "20", "", "150", "", ""},
    {"5", "", "", "0", "", "", "", "530", "110"},
};

// The texts are inline strings, so the workbook needs no shared strings for its header.
// coolant_temp stands in column C, which is why the cells given to WorkbookWithCoolantCell are C2.
const std::string kHeaderRow =
    "<row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>mode</t></is></c><c r=\"B1\" "
    "t=\"inlineStr\"><is><t>pipe</t></is></c>"
    "<c r=\"C1\" t=\"inlineStr\"><is><t>coolant_temp</t></is></c></row>";

// A workbook of the header and one row whose coolant_temp cell is given as XML.
std::function<void(const fs::path&)> WorkbookWithCoolantCell(const std::string& cell,
                                                             const std::string& strings = "") {
  // Columns A and B get the number 1 and the caller supplies the complete C2 element, so a case
  // controls its type, formula and value. The strings argument is the XML of the shared strings
  // that a cell with t="s" points into by an index from 0.
  return [cell, strings](const fs::path& folder) {
    WriteWorkbook(folder / "in.xlsx",
                  WorksheetXml(kHeaderRow + "<row r=\"2\"><c r=\"A2\"><v>1</v></c><c r=\"B2\"><v>1</v></c>" +
                               cell + "</row>"),
                  strings);
  };
}

// The bytes are a std::string and may hold NULs, but a literal with NULs has to come with its
// length, or it is cut at the first one before it gets here.
std::function<void(const fs::path&)> FileOf(const char* name, std::string bytes) {
  return [name, bytes](const fs::path& folder) { WriteFile(folder / name, bytes); };
}

// The thickness_mm cells of the results on standard output.
std::function<void(const fs::path&, const CommandResult&)> Thicknesses(std::vector<std::string> expected) {
  // Compares all rows in order and as text, with the decimal comma, so a missing or additional row
  // fails as well as a wrong number.
  return [expected](const fs::path&, const CommandResult& result) {
    std::vector<std::string> got;
    for (const auto& row : OutputRows(result.out)) got.push_back(row.at("thickness_mm"));
    EXPECT_EQ(got, expected);
  };
}

// Expects a single result row whose error begins with the given text; more may follow it. The
// thickness must be empty, so that a failed row cannot be taken for a computed one.
std::function<void(const fs::path&, const CommandResult&)> RowError(std::string error) {
  return [error](const fs::path&, const CommandResult& result) {
    const auto rows = OutputRows(result.out);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].at("error").substr(0, error.size()), error);
    EXPECT_EQ(rows[0].at("thickness_mm"), "");
  };
}

TEST(LaviorCalcHostileInputs, WorkbooksAreReadAsSpreadsheetProgramsWriteThem) {
  // Thicknesses from the README's worked example: 93,7, 109,0 and 35,0 mm.
  const std::vector<HostileCase> cases = {
      {"empty cells left out, as LibreOffice saves the worked example",
       [](const fs::path& folder) { WriteWorkbook(folder / "in.xlsx", SheetOf(kWorkedExample)); },
       "{calc} in.xlsx", 0, "", Thicknesses({kPipe108, "109,0", "35,0"})},
      {"cells without references and blank rows before the header",
       [](const fs::path& folder) {
         // Row 1 is empty and row 2 holds only a blank text, so the header is found in row 3. Its
         // cells carry no reference and count from column A on, as do those of row 4, which puts
         // 350 under coolant_temp.
         WriteWorkbook(
             folder / "in.xlsx",
             WorksheetXml("<row r=\"1\"/><row r=\"2\"><c r=\"B2\" t=\"inlineStr\"><is><t> </t></is></c></row>"
                          "<row r=\"3\"><c t=\"inlineStr\"><is><t>mode</t></is></c><c "
                          "t=\"inlineStr\"><is><t>pipe</t></is></c>"
                          "<c t=\"inlineStr\"><is><t>coolant_temp</t></is></c></row>"
                          "<row r=\"4\"><c><v>1</v></c><c><v>1</v></c><c><v>350</v></c></row>"));
       },
       "{calc} in.xlsx", 0, "", Thicknesses({kPipe108})},
      {"a formula with its stored result", WorkbookWithCoolantCell("<c r=\"C2\"><f>300+50</f><v>350</v></c>"),
       "{calc} in.xlsx", 0, "", Thicknesses({kPipe108})},
      // Read as empty, the field's initial 350 °C would be computed: 93,7 mm where 46,6 mm was meant.
      {"a formula without a stored result", WorkbookWithCoolantCell("<c r=\"C2\"><f>100+50</f></c>"),
       "{calc} in.xlsx", 1, "line 2: cell C2: a formula without a stored result",
       RowError("cell C2: a formula without a stored result")},
      {"a shared string that does not exist",
       WorkbookWithCoolantCell("<c r=\"C2\" t=\"s\"><v>5</v></c>", "<sst><si><t>350</t></si></sst>"),
       "{calc} in.xlsx", 1, "line 2: cell C2: shared string '5' does not exist",
       RowError("cell C2: shared string '5' does not exist")},
      {"a shared string found",
       WorkbookWithCoolantCell("<c r=\"C2\" t=\"s\"><v>0</v></c>", "<sst><si><t>350</t></si></sst>"),
       "{calc} in.xlsx", 0, "", Thicknesses({kPipe108})},
      {"the sheet's target written with ./",
       [](const fs::path& folder) {
         // The third argument of WorkbookOf is the sheet's target as the workbook states it. It is
         // relative to the folder of the workbook part, so ./worksheets/sheet1.xml must lead to
         // xl/worksheets/sheet1.xml.
         std::ofstream(folder / "in.xlsx", std::ios::binary) << ZipBytes(WorkbookOf(
             SheetOf({{"mode", "pipe", "coolant_temp"}, {"1", "1", "350"}}), "", "./worksheets/sheet1.xml"));
       },
       "{calc} in.xlsx", 0, "", Thicknesses({kPipe108})},
      {"the sheet's target written from the root",
       [](const fs::path& folder) {
         // A leading slash counts from the root of the archive, while the archive's own entry
         // names have none; both have to meet at the same part.
         std::ofstream(folder / "in.xlsx", std::ios::binary)
             << ZipBytes(WorkbookOf(SheetOf({{"mode", "pipe", "coolant_temp"}, {"1", "1", "350"}}), "",
                                    "/xl/worksheets/sheet1.xml"));
       },
       "{calc} in.xlsx", 0, "", Thicknesses({kPipe108})},
      {"a row number beyond a signed 64-bit integer",
       [](const fs::path& folder) {
         // Twenty nines do not fit an unsigned 64-bit integer either. The message quotes the
         // digits as they were written, not a wrapped or clamped number.
         WriteWorkbook(folder / "in.xlsx",
                       WorksheetXml(kHeaderRow + "<row r=\"99999999999999999999\"><c><v>1</v></c></row>"));
       },
       "{calc} in.xlsx", 1, "'99999999999999999999' after row 1: not a row number of a worksheet", nullptr},
      {"the largest row number",
       [](const fs::path& folder) {
         // This is the largest signed 64-bit value. The row after it has no number and would take
         // the next one, where adding 1 overflows, so the numbered row itself has to be refused.
         WriteWorkbook(folder / "in.xlsx",
                       WorksheetXml(kHeaderRow + "<row r=\"9223372036854775807\"/><row/>"));
       },
       "{calc} in.xlsx", 1,
       "row '9223372036854775807' after row 1: not a row number of a worksheet (1 to 1048576)", nullptr},
      {"texts that are not UTF-8",
       [](const fs::path& folder) {
         // The header cell is a whole letter followed by the first byte of a second one. The other
         // text is split into two literals because b is a hexadecimal digit and would otherwise
         // join the escape \xFE.
         WriteWorkbook(folder / "in.xlsx", SheetOf({{"mode", "pipe", "coolant_temp", "\xD0\xA3\xD1"},
                                                    {"1", "1", "350",
                                                     "a\xFF\xFE"
                                                     "b"}}));
       },
       "{calc} in.xlsx -o out.csv --explain explain.jsonl", 0, "cell D1 holds bytes that are not UTF-8",
       [](const fs::path& folder, const CommandResult&) {
         EXPECT_TRUE(IsValidUtf8(ReadFile(folder / "out.csv")));
         EXPECT_TRUE(IsValidUtf8(ReadFile(folder / "explain.jsonl")));
         // The column is found under its repaired name, the letter and one U+FFFD. In the cell
         // below, the two bad bytes give two of them and the letters around them stay.
         EXPECT_EQ(OutputRows(ReadFile(folder / "out.csv")).at(0).at("У\xEF\xBF\xBD"),
                   "a\xEF\xBF\xBD\xEF\xBF\xBD"
                   "b");
       }},
      {"a shared string that is not UTF-8",
       WorkbookWithCoolantCell("<c r=\"C2\" t=\"s\"><v>1</v></c>",
                               "<sst><si><t>350</t></si><si><t>x\xC0y</t></si></sst>"),
       "{calc} in.xlsx", 1, "note: cell C2 holds bytes that are not UTF-8; they read as U+FFFD",
       [](const fs::path&, const CommandResult& result) {
         // The row fails because the cell is no number, yet the copy of the input column still
         // shows the text, with the bad byte replaced.
         EXPECT_EQ(OutputRows(result.out).at(0).at("coolant_temp"), "x\xEF\xBF\xBDy");
       }},
      // A 1,7 KB workbook whose sheet claims 4 GB.
      {"a forged size",
       [](const fs::path& folder) {
         // 0xFFFFFFF0 is just below 0xFFFFFFFF, which in a ZIP entry means that the real size is
         // kept elsewhere, so this one is taken as a plain claim of almost 4 GiB.
         WriteFile(folder / "in.xlsx", WithForgedSize(ZipBytes(WorkbookOf(SheetOf(kWorkedExample))),
                                                      "xl/worksheets/sheet1.xml", 0xFFFFFFF0u));
       },
       "{calc} in.xlsx", 2, "the part xl/worksheets/sheet1.xml expands to more than 160 MiB", nullptr},
      // A mebibyte of blanks more than a part may hold, deflated to a fraction of a megabyte.
      {"a sheet that expands beyond the limit",
       [](const fs::path& folder) {
         // Blanks between rows are valid XML, so nothing but the size, 161 MiB against 160, can
         // make this sheet fail.
         WriteFile(folder / "in.xlsx", ZipBytes(WorkbookOf(WorksheetXml(
                                           kHeaderRow + std::string(XlsxReader::kLargestPart + (1 << 20), ' ')))));
       },
       "{calc} in.xlsx", 2, "expands to more than 160 MiB", nullptr},
      // Three parts of two fifths of a workbook each, each within the limit of a part, not all
      // within that of a workbook.
      {"parts that together expand beyond the limit",
       [](const fs::path& folder) {
         // With 192 MiB for a workbook, each run of blanks is about 76,8 MiB: one is below the 160
         // MiB of a part, two make 153,6 and the third brings the sum to about 230.
         const std::string blanks(XlsxReader::kLargestWorkbook * 2 / 5, ' ');
         WorkbookParts parts = WorkbookOf(WorksheetXml(kHeaderRow + blanks), "<sst>" + blanks + "</sst>");
         parts[1].second += blanks;  // the workbook part
         WriteFile(folder / "in.xlsx", ZipBytes(parts));
       },
       "{calc} in.xlsx", 2, "the workbook expands to more than 192 MiB, the most a workbook may hold here",
       nullptr},
      // Each "<a/>" takes four bytes of a part and some 64 bytes of memory once parsed whole, as
      // the workbook's list of sheets is.
      {"a workbook part of nothing but elements",
       [](const fs::path& folder) {
         std::string elements;
         // The loop runs to the limit and once more, so the count is just over it. At four bytes
         // each, 16 million elements are some 64 MB, well below the 160 MiB of a part, so the size
         // limit does not answer first.
         for (std::uint64_t i = 0; i <= XlsxReader::kMostMarkup; ++i) elements += "<a/>";
         WorkbookParts parts = WorkbookOf(SheetOf(kWorkedExample));
         parts[1].second.insert(parts[1].second.find("</workbook>"), elements);
         WriteFile(folder / "in.xlsx", ZipBytes(parts));
       },
       "{calc} in.xlsx", 2, "the workbook holds more than 16 million elements and attributes", nullptr},
      // The sheet itself is read as it streams: as many elements take no more memory than a few.
      {"a sheet of more elements than a part parsed whole may hold",
       [](const fs::path& folder) {
         std::string elements;
         for (std::uint64_t i = 0; i <= XlsxReader::kMostMarkup; ++i) elements += "<a/>";
         const std::string row = "<row r=\"2\"><c r=\"A2\"><v>1</v></c><c r=\"B2\"><v>1</v></c>"
                                 "<c r=\"C2\"><v>350</v></c></row>";
         // The elements stand between the header and the row, so the thickness comes out only if
         // the reader passes over all of them and still finds row 2.
         WriteFile(folder / "in.xlsx", ZipBytes(WorkbookOf(WorksheetXml(kHeaderRow + elements + row))));
       },
       "{calc} in.xlsx", 0, "", Thicknesses({kPipe108})},
      // Ten entities each ten times the one before would make a billion letters of one cell.
      {"a document type whose entities multiply",
       [](const fs::path& folder) {
         std::string entities = "<!ENTITY e0 \"lol\">";
         for (int i = 1; i <= 9; ++i) {
           entities += "<!ENTITY e" + std::to_string(i) + " \"";
           // Each entity refers ten times to the one before: e1 is 10 times "lol", e2 is 100
           // times, and e9 would be 10 to the 9th times.
           for (int k = 0; k < 10; ++k) entities += "&e" + std::to_string(i - 1) + ";";
           entities += "\">";
         }
         std::string sheet = WorksheetXml(kHeaderRow + "<row r=\"2\"><c r=\"A2\" t=\"inlineStr\"><is><t>&e9;</t>"
                                                        "</is></c></row>");
         // A document type has to stand before the root element, hence the insertion point. The
         // expected message is about the declaration itself, so the file is refused without the
         // entities being unfolded.
         sheet.insert(sheet.find("<worksheet"), "<!DOCTYPE worksheet [" + entities + "]>");
         WriteWorkbook(folder / "in.xlsx", sheet);
       },
       "{calc} in.xlsx", 2, "the first worksheet cannot be read: it declares a document type", nullptr},
      // Rows are computed as they are read: a sheet found broken further on is a file not
      // understood, and the rows computed before are not left behind as if they were the list.
      {"a sheet that breaks off after its first rows",
       [](const fs::path& folder) {
         std::string sheet = SheetOf(kWorkedExample);
         // Cuts the sheet right after its last complete row. What is appended then ends in the
         // middle of a cell's tag, so the three rows of the example are read before the fault is
         // met.
         sheet.resize(sheet.find("</sheetData>"));
         WriteWorkbook(folder / "in.xlsx", sheet + "<row r=\"9\"><c r=\"A9\"");
       },
       "{calc} in.xlsx -o out.csv", 1, "the first worksheet cannot be read: unclosed token",
       [](const fs::path& folder, const CommandResult&) { EXPECT_FALSE(fs::exists(folder / "out.csv")); }},
      {"an OpenDocument spreadsheet",
       [](const fs::path& folder) {
         // An .ods file is a ZIP archive as well, so the "PK" at its start does not tell it from a
         // workbook. These two entries are enough for it to be recognised.
         WriteFile(folder / "in.ods",
                   ZipBytes({{"mimetype", "application/vnd.oasis.opendocument.spreadsheet"},
                             {"content.xml", "<office:document-content/>"}}));
       },
       "{calc} in.ods", 2, "an OpenDocument spreadsheet (.ods) is not read", nullptr},
      {"a workbook on standard input",
       [](const fs::path& folder) { WriteWorkbook(folder / "in.xlsx", SheetOf(kWorkedExample)); },
       "cat in.xlsx | {calc} -", 1, "cannot be read from standard input or a pipe", nullptr},
  };
  RunCases(cases);
}

// What may stand in place of a corrected norm table in the user's folder: lavior-calc names it
// with its path and reason, goes on with the shipped table, and neither waits on it nor stops.
TEST(LaviorCalcHostileInputs, CorrectedNormTablesThatCannotBeUsed) {
  // Relative to the folder of the case. The run sets XDG_DATA_HOME to its data folder, so this is
  // where the program looks for the user's table, and the expected messages contain the same path.
  const std::string table = "data/lavior/norms/sp61_outdoor_le5000.csv";
  const std::string sp61Row = "mode;pipe;coolant_temp;norms\n1;1;350;sp61\n";
  // Creates the input and the folders down to norms but not the table itself; make receives that
  // path and puts there whatever the case is about.
  const auto userFolderWith = [sp61Row, table](std::function<void(const fs::path&)> make) {
    return [sp61Row, table, make](const fs::path& folder) {
      WriteFile(folder / "in.csv", sp61Row);
      fs::create_directories(folder / "data" / "lavior" / "norms");
      make(folder / table);
    };
  };
  // The thickness the shipped tables give, with a user's folder that holds nothing.
  const auto shippedThickness = [](const fs::path& folder, const CommandResult& result) {
    // Runs the same input again with a data folder that does not exist, so the expected thickness
    // comes from the program and needs no change here when the shipped table does.
    const CommandResult shipped = RunIn(folder, "XDG_DATA_HOME=\"$PWD/none\" {calc} in.csv");
    ASSERT_EQ(shipped.exitCode, 0) << shipped.err;
    EXPECT_EQ(OutputRows(result.out).at(0).at("thickness_mm"),
              OutputRows(shipped.out).at(0).at("thickness_mm"));
    // The row itself also has to say that the shipped table was used instead of the user's, since
    // the results may be read without the messages.
    EXPECT_EQ(OutputRows(result.out).at(0).at("norm_base"),
              "СП 61.13330.2012 (исправленная таблица пользователя не прочитана, использована таблица из "
              "поставки)");
  };
  // A program stuck on the FIFO is ended after 60 seconds with exit code 124, which fails the case
  // instead of hanging the test.
  const std::string run = "XDG_DATA_HOME=\"$PWD/data\" timeout 60 {calc} in.csv";
  const std::string shippedText = ReadFile(fs::path(LAVIOR_NORMS_DIR) / "sp61_outdoor_le5000.csv");
  const std::vector<HostileCase> cases = {
      {"a folder", userFolderWith([](const fs::path& path) { fs::create_directory(path); }), run, 0,
       table + ": это папка, а не файл таблицы; используется таблица из поставки", shippedThickness},
      {"a FIFO", userFolderWith([](const fs::path& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); }),
       run, 0,
       table + ": это не обычный файл (канал, устройство или сокет); используется таблица из поставки",
       shippedThickness},
      {"a link to nowhere",
       userFolderWith([](const fs::path& path) { fs::create_symlink("elsewhere.csv", path); }), run, 0,
       table + ": файл не открывается: символическая ссылка ведёт на файл, которого нет; используется "
               "таблица из поставки",
       shippedThickness},
      {"a file larger than any table", userFolderWith([](const fs::path& path) {
         WriteFile(path, "");
         // A file of 1 GiB that is all hole, so it costs no disk space; only a program that read
         // it whole would pay for it. The file has to exist before it can be resized.
         fs::resize_file(path, std::uintmax_t{1} << 30);
       }),
       run, 0,
       table + ": файл больше 4 МБ — таблица норм не бывает такой большой; используется таблица из поставки",
       shippedThickness},
      // DN 100 at 350 °C typed 9 for 139: it once gave a layer of kilometres without a word.
      {"a norm that does not rise", userFolderWith([shippedText](const fs::path& path) {
         std::string text = shippedText;
         // Turns the 139 between 116 and 162 into 9, lower than its left neighbour. The 11 is the
         // length of the text searched for. If the shipped table no longer holds these numbers,
         // find gives npos and replace throws, so the case cannot pass unnoticed on an unchanged
         // table.
         text.replace(text.find("116,139,162"), 11, "116,9,162");
         WriteFile(path, text);
       }),
       run, 0,
       table +
           ", строка 9, столбец 10 (350 °C): норма «9» не больше нормы левее («116»): нормы должны расти с "
           "температурой; используется таблица из поставки",
       shippedThickness},
  };
  RunCases(cases);
}

TEST(LaviorCalcHostileInputs, TextsThatAreNoPlainCsvGetOneClearMessage) {
  const std::string windows1251Header = "\xD0\xE0\xE7\xE4\xE5\xEB;mode;pipe;coolant_temp\n";  // Раздел
  // Longer than the 32767 characters that a cell of an Excel workbook can hold.
  std::string longNote(40000, 'x');
  const std::vector<HostileCase> cases = {
      {"CR-only line ends", FileOf("in.csv", "mode;pipe;coolant_temp\r1;1;350\r"), "{calc} in.csv", 1,
       "line 1 ends in CR alone", nullptr},
      {"UTF-16 with a byte-order mark", FileOf("in.csv", std::string("\xFF\xFEm\0o\0d\0e\0\n\0", 12)),
       "{calc} in.csv", 1, "the input is UTF-16 text", nullptr},
      {"UTF-16 without one", FileOf("in.csv", std::string("m\0o\0d\0e\0\n\0", 10)), "{calc} in.csv", 1,
       "UTF-16 text or no text at all", nullptr},
      {"an old .xls workbook", FileOf("in.xls", "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1" + std::string(500, '\0')),
       "{calc} in.xls", 1, "an old Excel workbook (.xls)", nullptr},
      {"blank rows before the header", FileOf("in.csv", ";;\n\n ; ;\nmode;pipe;coolant_temp\n1;1;350\n"),
       "{calc} in.csv", 0, "", Thicknesses({kPipe108})},
      // One bad byte in a UTF-8 list: the run stops there instead of reading the rest as
      // Windows-1251 ("РЈС‡Р°СЃС‚РѕРє").
      {"UTF-8 with one bad byte",
       FileOf("in.csv", "Участок;mode;pipe;coolant_temp\nА-1;1;1;350\nБ\xFF;1;1;350\n"), "{calc} in.csv", 1,
       "line 3 is not UTF-8", nullptr},
      // "ВЁ" is C2 A8 in Windows-1251, which is also the UTF-8 of "¨".
      {"Windows-1251 with a line that reads as UTF-8",
       FileOf("in.csv", windows1251Header + "\xC2\xA8;1;1;350\n"), "{calc} in.csv -o out.csv", 0,
       "read as Windows-1251",
       [](const fs::path& folder, const CommandResult&) {
         // The header's bytes are not valid UTF-8, so the encoding is settled for the whole file.
         // Choosing it line by line would turn this cell into another character.
         EXPECT_EQ(OutputRows(ReadFile(folder / "out.csv")).at(0).at("Раздел"), "ВЁ");
       }},
      {"a NUL in a cell", FileOf("in.csv", std::string("mode;pipe;coolant_temp;note\n1;1;350;a\0b\n", 40)),
       "{calc} in.csv -o out.csv", 1, ": line 2: column 4: the cell holds a NUL character",
       [](const fs::path& folder, const CommandResult&) {
         const std::string out = ReadFile(folder / "out.csv");
         EXPECT_EQ(out.find('\0'), std::string::npos);
         // The NUL comes out as one U+FFFD and the row is still written, although the exit code is
         // 1. A NUL is valid UTF-8, so a check of the encoding alone would let it through.
         EXPECT_EQ(OutputRows(out).at(0).at("note"),
                   "a\xEF\xBF\xBD"
                   "b");
       }},
      {"a NUL in a cell written to a workbook",
       FileOf("in.csv", std::string("mode;pipe;coolant_temp;note\n1;1;350;a\0b\n", 40)),
       "{calc} in.csv -o out.xlsx", 1, "the cell holds a NUL character",
       [](const fs::path& folder, const CommandResult&) {
         // Row 1 is the first below the header and cell 3 the fourth column, note. XML cannot hold
         // a NUL in any form, so writing it as it is would give a workbook that does not open.
         EXPECT_EQ(ReadWorkbook(folder / "out.xlsx").at(1).at(3).text,
                   "a\xEF\xBF\xBD"
                   "b");
       }},
      {"a line break in a cell a message quotes", FileOf("in.csv", "mode;pipe;air_temp\n1;1;\"2\n0\"\n"),
       "{calc} in.csv", 1, "in.csv: line 2: column 'air_temp': '2\\n0' is not a number", nullptr},
      {"a cell longer than a workbook cell holds",
       FileOf("in.csv", "mode;pipe;coolant_temp;note\n1;1;350;" + longNote + "\n"),
       "{calc} in.csv -o out.xlsx", 0, "",
       [](const fs::path& folder, const CommandResult&) {
         const auto rows = ReadWorkbook(folder / "out.xlsx");
         const std::string note = rows.at(1).at(3).text;
         EXPECT_EQ(note.substr(0, 100), std::string(100, 'x'));
         // Counts the bytes that do not continue a UTF-8 character, which gives characters. The
         // size in bytes would be too high if the text added to the cut note has letters of more
         // than one byte.
         const auto characters =
             std::count_if(note.begin(), note.end(), [](char c) { return (c & 0xC0) != 0x80; });
         EXPECT_LE(characters, 32767);
         // The note has to tell the reader that it was cut and how long it was.
         EXPECT_NE(note.find("the cell held 40000 characters"), std::string::npos);
         // The cell to the right still holds its own text, so the cut did not spill over. The 14
         // bytes are seven Cyrillic letters of two bytes each.
         EXPECT_EQ(rows.at(1).at(4).text.substr(0, 14), "Толщина");
       }},
  };
  RunCases(cases);
}

}  // namespace
