#pragma once

#include <iosfwd>
#include <optional>

// What `lavior` answers from its command line alone, before any window or display exists:
// --help (-h) and --version. Every other argument is left to Qt (-platform, -style, ...).
// Returns the exit code when the command line was answered, nothing when the window is to start.
std::optional<int> AnswerCommandLine(int argc, const char* const* argv, std::ostream& out);
