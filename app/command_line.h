#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

// What `lavior` answers from its command line alone, before any window or display exists:
// --help (-h), --version, and an option it does not know (told on err with exit code 2).
// Returns the exit code when the command line was answered, nothing when the window is to start.
std::optional<int> AnswerCommandLine(int argc, const char* const* argv, std::ostream& out, std::ostream& err);

// The arguments QApplication is given: the program's name and Qt's own options with their
// values (-platform, -style, -reverse, ...), never a list's name: Qt would take a file named
// "-reverse" or "-style" for an option of its own.
std::vector<std::string> QtArgumentsOnCommandLine(int argc, const char* const* argv);

// The pipe lists to open at start: every argument that is neither an option nor a Qt option's
// value (CSV or XLSX files, each opened in a list window of its own). After "--" every argument
// is a file, however it starts.
std::vector<std::string> ListFilesOnCommandLine(int argc, const char* const* argv);
