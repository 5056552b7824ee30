#include "check_verdict.h"

#include "design_line.h"

std::string CheckVerdict(const InstalledCheck& check, int mode) {
  switch (check.status) {
    case CheckStatus::Holds: return "выполняется";
    case CheckStatus::Fails: return "не выполняется: " + CheckFiguresText(check, mode);
    case CheckStatus::NotChecked: break;
  }
  return std::string("не проверяется: ") + (check.reason != nullptr ? check.reason : "");
}
