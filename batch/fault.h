#pragma once

#include <string>

// Why reading or writing a list failed: in English for lavior-calc's diagnostics, in Russian for
// the list window. Empty while nothing has failed.
struct Fault {
  std::string english;
  std::string russian;

  bool Empty() const { return english.empty(); }
  void Clear() {
    english.clear();
    russian.clear();
  }
};

// The system's reason for an errno value: its own English text, and the same in Russian.
Fault SystemFault(int error);

// "what: why" in both languages.
Fault Because(std::string englishWhat, std::string russianWhat, const Fault& why);

// A file's name as the Russian texts quote it: «name».
std::string QuotedFileName(const std::string& name);

// "cannot write <name>: why", in both languages.
Fault CannotWriteFile(const std::string& name, const Fault& why);
