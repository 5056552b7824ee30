// The command line of `lavior`: what it answers itself and what it leaves to the window.

#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "app/command_line.h"

namespace {

struct Answer {
  std::optional<int> exitCode;
  std::string printed;
  std::string told;  // standard error
};

Answer RunLavior(std::vector<const char*> args) {
  args.insert(args.begin(), "lavior");
  std::ostringstream out;
  std::ostringstream err;
  const auto exitCode = AnswerCommandLine(static_cast<int>(args.size()), args.data(), out, err);
  return {exitCode, out.str(), err.str()};
}

std::vector<std::string> Files(std::vector<const char*> args) {
  args.insert(args.begin(), "lavior");
  return ListFilesOnCommandLine(static_cast<int>(args.size()), args.data());
}

std::vector<std::string> QtArguments(std::vector<const char*> args) {
  args.insert(args.begin(), "lavior");
  return QtArgumentsOnCommandLine(static_cast<int>(args.size()), args.data());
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

TEST(CommandLine, QtsOptionsAndFilesStartTheWindowAndPrintNothing) {
  const std::vector<std::vector<const char*>> windowCommandLines = {
      {},       {"-platform", "offscreen"}, {"-style=fusion"},    {"-reverse"},
      {"help"}, {"Laviorhelp.hlp"},         {"--", "--versions"}, {"./-x.csv"}};
  for (const auto& args : windowCommandLines) {
    SCOPED_TRACE(args.empty() ? "" : args.front());
    const Answer answer = RunLavior(args);
    EXPECT_FALSE(answer.exitCode.has_value());
    EXPECT_EQ(answer.printed, "");
    EXPECT_EQ(answer.told, "");
  }
}

// An option the program never had was once passed over without a word: `lavior --foo` opened
// an empty window and `lavior -x.csv` could not open that file.
TEST(CommandLine, AnUnknownOptionIsRefusedWithAPointerToTheHelp) {
  for (const char* option : {"--foo", "-x.csv", "--versions", "-"}) {
    SCOPED_TRACE(option);
    const Answer answer = RunLavior({"сеть.csv", option});
    if (std::string_view(option) == "-") {
      EXPECT_FALSE(answer.exitCode.has_value());  // a file named "-"
      continue;
    }
    EXPECT_EQ(answer.exitCode, 2);
    EXPECT_EQ(answer.printed, "");
    EXPECT_EQ(answer.told, std::string("lavior: неизвестный параметр «") + option + "» / unknown option '" +
                               option + "'\nlavior --help — справка / usage\n");
  }
}

TEST(CommandLine, ListFilesAreTheArgumentsThatAreNoOptionsNorTheirValues) {
  EXPECT_EQ(Files({"сеть.csv", "-style", "fusion", "/tmp/цех 2.xlsx", "-reverse", "-platform=offscreen"}),
            (std::vector<std::string>{"сеть.csv", "/tmp/цех 2.xlsx"}));
  // After "--" a name that starts with "-" is a file, and so is "--" itself given again.
  EXPECT_EQ(Files({"-reverse", "--", "-x.csv", "--", "-reverse"}),
            (std::vector<std::string>{"-x.csv", "--", "-reverse"}));
  EXPECT_EQ(Files({"./-x.csv"}), (std::vector<std::string>{"./-x.csv"}));
  EXPECT_TRUE(Files({}).empty());
}

// QApplication reads options from whatever it is given: it gets Qt's options alone, so a list
// named like one of them stays the user's file.
TEST(CommandLine, QtIsGivenItsOwnOptionsOnly) {
  EXPECT_EQ(QtArguments({"сеть.csv", "-style", "fusion", "-reverse", "-qwindowtitle=Т", "--", "-platform"}),
            (std::vector<std::string>{"lavior", "-style", "fusion", "-reverse", "-qwindowtitle=Т"}));
  EXPECT_EQ(QtArguments({"-x.csv"}), (std::vector<std::string>{"lavior"}));
}
