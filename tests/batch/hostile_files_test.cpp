// lavior-calc through its real command line against files and conditions set up to lose data:
// outputs that are the input or each other, targets that are not plain files, a full disk, a
// tampered reports folder, interrupting signals, and workbooks and texts made to mislead.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <chrono>
#include <csignal>
#include <cstring>
#include <functional>
#include <set>
#include <thread>

#include "batch_test_support.h"
#include "workbook_fixture.h"

namespace {

using namespace batch_test;
namespace fs = std::filesystem;

// From the README's worked example: a 108 mm pipe outdoors, coolant 350 °C, air 20 °C.
constexpr const char* kPipe108 = "93,7";
const std::string kOneRow = "mode;pipe;coolant_temp\n1;1;350\n";

std::set<std::string> FilesIn(const fs::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename().string());
  return names;
}

bool AnyTemporaryIn(const fs::path& folder) {
  for (const std::string& name : FilesIn(folder)) {
    if (name.find(".part-") != std::string::npos) return true;
  }
  return false;
}

std::string LongList(int rows) {
  std::string list = "mode;pipe;coolant_temp;note\n";
  for (int i = 0; i < rows; ++i) list += "1;1;350;row " + std::to_string(i) + "\n";
  return list;
}

std::string EarlierReports() {
  return "0001.pdf\n0002.pdf\n";
}

// Runs a shell line in the folder with {calc} standing for the program.
CommandResult RunIn(const fs::path& folder, std::string line) {
  const std::string calc = LAVIOR_CALC;
  for (std::size_t at = line.find("{calc}"); at != std::string::npos; at = line.find("{calc}", at)) {
    line.replace(at, 6, calc);
  }
  const fs::path out = folder / ".stdout";
  const fs::path err = folder / ".stderr";
  const std::string command =
      "cd '" + folder.string() + "' && (" + line + ") >" + out.string() + " 2>" + err.string();
  const int status = std::system(command.c_str());
  return {WEXITSTATUS(status), ReadFile(out), ReadFile(err)};
}

struct HostileCase {
  const char* name;
  std::function<void(const fs::path&)> make;  // lays out the folder
  std::string line;                           // the shell line, {calc} for lavior-calc
  int exitCode;
  std::string stderrHas;  // "" when standard error must be empty
  std::function<void(const fs::path&, const CommandResult&)> check;
};

void RunCases(const std::vector<HostileCase>& cases) {
  for (const HostileCase& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder folder;
    c.make(folder.path());
    const CommandResult result = RunIn(folder.path(), c.line);
    EXPECT_EQ(result.exitCode, c.exitCode) << result.err;
    if (c.stderrHas.empty()) {
      EXPECT_EQ(result.err, "");
    } else {
      EXPECT_NE(result.err.find(c.stderrHas), std::string::npos) << result.err;
      // One message per line, each naming the program.
      for (std::size_t start = 0; start < result.err.size();) {
        const std::size_t end = result.err.find('\n', start);
        EXPECT_EQ(result.err.compare(start, 13, "lavior-calc: "), 0) << result.err;
        start = end == std::string::npos ? result.err.size() : end + 1;
      }
      EXPECT_EQ(result.err.find('\0'), std::string::npos);
    }
    if (c.check) c.check(folder.path(), result);
    EXPECT_FALSE(AnyTemporaryIn(folder.path()));
  }
}

// ---------------------------------------------------------------------------------------------
// Outputs

TEST(LaviorCalcHostileOutputs, NothingTheUserHadIsLost) {
  const auto withInput = [](const std::string& text) {
    return [text](const fs::path& folder) { WriteFile(folder / "in.csv", text); };
  };
  const auto unchanged = [](const char* file, std::string text) {
    return [file, text](const fs::path& folder, const CommandResult&) {
      EXPECT_EQ(ReadFile(folder / file), text);
    };
  };
  const auto oneResult = [](const char* file) {
    return [file](const fs::path& folder, const CommandResult&) {
      EXPECT_EQ(OutputRows(ReadFile(folder / file)).at(0).at("thickness_mm"), kPipe108);
    };
  };
  const std::vector<HostileCase> cases = {
      // The same file named twice in different words.
      {"-o and --explain the same file", withInput(kOneRow), "{calc} in.csv -o out.csv --explain ./out.csv",
       2, "--explain and -o name the same file",
       [](const fs::path& folder, const CommandResult&) { EXPECT_FALSE(fs::exists(folder / "out.csv")); }},
      {"-o through a link to --explain",
       [](const fs::path& folder) {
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
         struct stat status {};
         ASSERT_EQ(::stat("/dev/null", &status), 0);
         EXPECT_TRUE(S_ISCHR(status.st_mode));
       }},
      {"/dev/stdout is standard output", withInput(kOneRow),
       "{calc} in.csv --no-bom -o /dev/stdout | cat >piped.csv", 0, "", oneResult("piped.csv")},
      {"a FIFO is written, not replaced",
       [](const fs::path& folder) {
         WriteFile(folder / "in.csv", kOneRow);
         ASSERT_EQ(::mkfifo((folder / "results.fifo").c_str(), 0600), 0);
       },
       "cat results.fifo >got.csv & {calc} in.csv -o results.fifo; wait", 0, "",
       [](const fs::path& folder, const CommandResult&) {
         EXPECT_TRUE(fs::is_fifo(folder / "results.fifo"));
         EXPECT_EQ(OutputRows(ReadFile(folder / "got.csv")).at(0).at("thickness_mm"), kPipe108);
       }},
      {"a workbook into a FIFO",
       [](const fs::path& folder) {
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
         fs::create_symlink(folder / "elsewhere" / "real.csv", folder / "link.csv");
       },
       "{calc} in.csv -o link.csv", 0, "",
       [oneResult](const fs::path& folder, const CommandResult& result) {
         EXPECT_TRUE(fs::is_symlink(folder / "link.csv"));
         oneResult("elsewhere/real.csv")(folder, result);
         EXPECT_FALSE(AnyTemporaryIn(folder / "elsewhere"));
       }},
      {"an existing file keeps its permission bits",
       [](const fs::path& folder) {
         WriteFile(folder / "in.csv", kOneRow);
         WriteFile(folder / "out.csv", "earlier\n");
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
         fs::permissions(folder / "out.csv", fs::perms::owner_read | fs::perms::group_read);
       },
       "{calc} in.csv -o out.csv", 2, "cannot write out.csv: the file is read-only",
       unchanged("out.csv", "earlier\n")},
      // A full disk while the workbook is written: the library's own temporary file is cut
      // short long before the compressed workbook reaches the limit.
      {"a full disk under a workbook",
       [](const fs::path& folder) {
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
  };
  RunCases(cases);
}

TEST(LaviorCalcHostileOutputs, TheReportsFolderIsNeverTrustedBeyondItsList) {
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
  const auto keptEarlier = [](const fs::path& folder, const CommandResult&) {
    EXPECT_EQ(ReadFile(folder / "reports" / "0001.pdf"), "earlier 1");
    EXPECT_EQ(ReadFile(folder / "reports" / "0002.pdf"), "earlier 2");
    EXPECT_EQ(ReadFile(folder / "reports" / "notes.txt"), "kept");
  };
  const std::vector<HostileCase> cases = {
      {"--overwrite and a header that stops the run", folderWith(EarlierReports()),
       "{calc} bad.csv --reports reports --overwrite", 1, "given twice", keptEarlier},
      {"--overwrite and an output that cannot be written", folderWith(EarlierReports()),
       "{calc} in.csv --reports reports --overwrite -o missing/out.csv", 2, "cannot write missing/out.csv",
       keptEarlier},
      {"--overwrite after a run that succeeded", folderWith(EarlierReports()),
       "{calc} in.csv --reports reports --overwrite -o -", 0, "",
       [](const fs::path& folder, const CommandResult&) {
         // 0001.pdf replaced by this run's, 0002.pdf of the earlier run gone.
         EXPECT_EQ(FilesIn(folder / "reports"),
                   (std::set<std::string>{"0001.pdf", "notes.txt", ".lavior-reports"}));
         EXPECT_EQ(ReadFile(folder / "reports" / "0001.pdf").substr(0, 5), "%PDF-");
         EXPECT_EQ(ReadFile(folder / "reports" / ".lavior-reports"), "0001.pdf\n");
       }},
      {"a listed name hiding another file behind a NUL",
       folderWith(std::string("notes.txt\0.pdf\n0002.pdf\n", 24)),
       "{calc} in.csv --reports reports --overwrite -o -", 0, "",
       [](const fs::path& folder, const CommandResult&) {
         EXPECT_EQ(ReadFile(folder / "reports" / "notes.txt"), "kept");
         EXPECT_FALSE(fs::exists(folder / "reports" / "0002.pdf"));
       }},
      {"listed names that are no reports of this folder", folderWith("../in.csv\nnotes.txt\n.hidden.pdf\n"),
       "{calc} in.csv --reports reports --overwrite -o -", 0, "",
       [](const fs::path& folder, const CommandResult&) {
         EXPECT_EQ(ReadFile(folder / "in.csv"), "mode;pipe\n1;1\n");
         EXPECT_EQ(ReadFile(folder / "reports" / "notes.txt"), "kept");
         // Never listed, so never removed.
         EXPECT_EQ(ReadFile(folder / "reports" / "0002.pdf"), "earlier 2");
       }},
      {"a FIFO in the list's place",
       [&folderWith](const fs::path& folder) {
         folderWith("")(folder);
         fs::remove(folder / "reports" / ".lavior-reports");
         ASSERT_EQ(::mkfifo((folder / "reports" / ".lavior-reports").c_str(), 0600), 0);
       },
       "{calc} in.csv --reports reports --overwrite -o -", 2,
       "reports/.lavior-reports: it is not a regular file", keptEarlier},
      {"a list larger than any real one",
       [&folderWith](const fs::path& folder) {
         folderWith("")(folder);
         fs::resize_file(folder / "reports" / ".lavior-reports", (std::uintmax_t{16} << 20) + 1);
       },
       "{calc} in.csv --reports reports --overwrite -o -", 2, "larger than any list of reports", keptEarlier},
      // Qt reads options of its own from the arguments it is given; these are lavior-calc's.
      {"an argument that Qt would take for its own",
       [](const fs::path& folder) { WriteFile(folder / "in.csv", "mode;pipe;-platform\n1;1;-reverse\n"); },
       "{calc} in.csv -o - --reports reports --name-column -platform", 0, "",
       [](const fs::path& folder, const CommandResult&) {
         EXPECT_EQ(FilesIn(folder / "reports"), (std::set<std::string>{"-reverse.pdf", ".lavior-reports"}));
       }},
  };
  RunCases(cases);
}

// A run stopped by a signal while it writes: the earlier results stay, no temporary file is
// left, and every report in the list is complete.
TEST(LaviorCalcHostileOutputs, EveryCatchableSignalLeavesNoPartialFile) {
  // The rows go on being fed after the run has ended.
  std::signal(SIGPIPE, SIG_IGN);
  for (const int signalNumber : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGUSR1, SIGUSR2, SIGALRM}) {
    SCOPED_TRACE(strsignal(signalNumber));
    TempFolder folder;
    const fs::path out = folder.path() / "out.csv";
    const fs::path reports = folder.path() / "reports";
    WriteFile(out, "earlier results\n");
    int input[2];
    ASSERT_EQ(::pipe(input), 0);
    const pid_t child = ::fork();
    if (child == 0) {
      ::dup2(input[0], 0);
      ::close(input[1]);
      const int devnull = ::open("/dev/null", O_WRONLY);
      ::dup2(devnull, 2);
      const std::string explain = (folder.path() / "explain.jsonl").string();
      ::execl(LAVIOR_CALC, LAVIOR_CALC, "-", "-o", out.c_str(), "--explain", explain.c_str(), "--reports",
              reports.c_str(), static_cast<char*>(nullptr));
      ::_exit(127);
    }
    ::close(input[0]);
    const std::string header = "mode;pipe;coolant_temp\n";
    ASSERT_EQ(::write(input[1], header.data(), header.size()), static_cast<ssize_t>(header.size()));
    // Rows keep coming, so reports are being written when the signal arrives.
    std::thread feeder([fd = input[1]] {
      const std::string row = "1;1;350\n";
      for (int i = 0; i < 400; ++i) {
        if (::write(fd, row.data(), row.size()) < 0) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
      }
    });
    for (int i = 0; i < 500 && !(fs::exists(reports / "0002.pdf")); ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ::kill(child, signalNumber);
    int status = 0;
    ::waitpid(child, &status, 0);
    feeder.join();
    ::close(input[1]);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signalNumber);
    EXPECT_EQ(ReadFile(out), "earlier results\n");
    EXPECT_FALSE(fs::exists(folder.path() / "explain.jsonl"));
    EXPECT_FALSE(AnyTemporaryIn(folder.path()));
    EXPECT_FALSE(AnyTemporaryIn(reports));
    const std::string listing = ReadFile(reports / ".lavior-reports");
    EXPECT_NE(listing, "");
    for (std::size_t start = 0; start < listing.size();) {
      const std::size_t end = listing.find('\n', start);
      const std::string pdf = ReadFile(reports / listing.substr(start, end - start));
      EXPECT_EQ(pdf.substr(0, 5), "%PDF-");
      EXPECT_NE(pdf.find("%%EOF", pdf.size() > 16 ? pdf.size() - 16 : 0), std::string::npos);
      start = end + 1;
    }
  }
}

}  // namespace
