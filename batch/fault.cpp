/*
 * Makes faults whose English and Russian texts are built side by side; Because puts a context
 * before a lower-level reason, so calls can nest into "outer: inner: why".
 */
#include "fault.h"

#include <cstring>

#include "engine/system_reasons.h"

Fault SystemFault(int error) {
  return {std::strerror(error), RussianSystemReason(error)};
}

Fault Because(std::string englishWhat, std::string russianWhat, const Fault& why) {
  return {std::move(englishWhat) + ": " + why.english, std::move(russianWhat) + ": " + why.russian};
}

std::string QuotedFileName(const std::string& name) {
  return "«" + name + "»";
}

Fault CannotWriteFile(const std::string& name, const Fault& why) {
  return Because("cannot write " + name, "не удаётся записать файл " + QuotedFileName(name), why);
}
