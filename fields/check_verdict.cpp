/*
 * Turns a thickness check into the text of a list cell, appended to the caller's string after
 * whatever it holds. Figures and channel remarks come from design_line; a check not made gives its
 * reason, if any.
 */
#include "check_verdict.h"

#include "design_line.h"

void AppendCheckVerdict(std::string& out, const InstalledCheck& check, int mode) {
  switch (check.status) {
    case CheckStatus::Holds:
      out += "выполняется";
      out += ChannelFitText(check, ", ");
      return;
    case CheckStatus::Fails:
      out += "не выполняется: ";
      out += CheckFiguresText(check, mode);
      out += ChannelFitText(check, ", ");
      return;
    case CheckStatus::NotChecked: break;
  }
  out += "не проверяется: ";
  if (check.reason != nullptr) out += check.reason;
}

std::string CheckVerdict(const InstalledCheck& check, int mode) {
  std::string verdict;
  AppendCheckVerdict(verdict, check, mode);
  return verdict;
}
