// The command line of `lavior`: what it answers itself and what it leaves to the window.

#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/command_line.h"

namespace {

struct Answer {
  std::optional<int> exitCode;
  std::string printed;
};

Answer RunLavior(std::vector<const char*> args) {
  args.insert(args.begin(), "lavior");
  std::ostringstream out;
  const auto exitCode = AnswerCommandLine(static_cast<int>(args.size()), args.data(), out);
  return {exitCode, out.str()};
}

}  // namespace

TEST(CommandLine, VersionIsTheProjectVersionOnOneLine) {
  const Answer answer = RunLavior({"--version"});
  EXPECT_EQ(answer.exitCode, 0);
  EXPECT_EQ(answer.printed, std::string("lavior ") + EXPECTED_VERSION + "\n");
}

TEST(CommandLine, HelpNamesEveryOptionInRussianAndEnglish) {
  for (const char* option : {"--help", "-h"}) {
    SCOPED_TRACE(option);
    const Answer answer = RunLavior({option});
    EXPECT_EQ(answer.exitCode, 0);
    EXPECT_NE(answer.printed.find("Использование / Usage:"), std::string::npos);
    EXPECT_NE(answer.printed.find("lavior --help"), std::string::npos);
    EXPECT_NE(answer.printed.find("lavior --version"), std::string::npos);
    EXPECT_NE(answer.printed.find("lavior-calc --help"), std::string::npos);
  }
}

TEST(CommandLine, AnswerAmongOtherArgumentsTakesTheFirstAsked) {
  EXPECT_EQ(RunLavior({"-style", "fusion", "--version"}).printed,
            std::string("lavior ") + EXPECTED_VERSION + "\n");
  EXPECT_EQ(RunLavior({"--version", "--help"}).printed, std::string("lavior ") + EXPECTED_VERSION + "\n");
}

TEST(CommandLine, AnythingElseStartsTheWindowAndPrintsNothing) {
  // No arguments, Qt's own options, and arguments the program never had: today's program starts
  // its window whatever it is given, and keeps doing so.
  const std::vector<std::vector<const char*>> windowCommandLines = {
      {}, {"-platform", "offscreen"}, {"-reverse"}, {"--versions"}, {"help"}, {"Laviorhelp.hlp"}};
  for (const auto& args : windowCommandLines) {
    const Answer answer = RunLavior(args);
    EXPECT_FALSE(answer.exitCode.has_value()) << (args.empty() ? "" : args.front());
    EXPECT_EQ(answer.printed, "");
  }
}

TEST(CommandLine, ListFilesAreTheArgumentsThatAreNoOptions) {
  // As main sees them once Qt has taken its own options out of argv.
  const std::vector<const char*> args = {"lavior", "сеть.csv", "--unknown", "/tmp/цех 2.xlsx", "-reverse"};
  EXPECT_EQ(ListFilesOnCommandLine(static_cast<int>(args.size()), args.data()),
            (std::vector<std::string>{"сеть.csv", "/tmp/цех 2.xlsx"}));
  const std::vector<const char*> none = {"lavior"};
  EXPECT_TRUE(ListFilesOnCommandLine(1, none.data()).empty());
}
