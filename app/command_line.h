#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

// What `lavior` answers from its command line alone, before any window or display exists:
// --help (-h) and --version. Every other argument is left to Qt (-platform, -style, ...).
// Returns the exit code when the command line was answered, nothing when the window is to start.
std::optional<int> AnswerCommandLine(int argc, const char* const* argv, std::ostream& out);

// The pipe lists to open at start: every argument left once Qt has taken its own, that is not an
// option (CSV or XLSX files, each opened in a list window of its own).
std::vector<std::string> ListFilesOnCommandLine(int argc, const char* const* argv);
