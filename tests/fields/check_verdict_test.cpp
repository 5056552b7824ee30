// The check at the installed thickness in a list cell: what holds, what fails with the figures the
// window shows, and why a design was not checked.
#include <gtest/gtest.h>

#include "engine/refusals.h"
#include "fields/check_verdict.h"

namespace {

InstalledCheck Checked(CheckStatus status, double limit) {
  InstalledCheck check;
  check.status = status;
  check.limit = limit;
  return check;
}

TEST(CheckVerdict, HoldsOrFailsWithTheFiguresOfEachMode) {
  InstalledCheck normLoss = Checked(CheckStatus::Fails, 139.0);
  normLoss.heatFlux = 150.24;
  normLoss.perMetre = true;
  InstalledCheck flat = Checked(CheckStatus::Holds, 54.0);
  flat.heatFlux = 41.06;
  InstalledCheck condensation = Checked(CheckStatus::Fails, 14.1);
  condensation.surfaceTemp = 12.34;
  // 139,4 and 139 print alike with no decimals: the figures take one more.
  InstalledCheck close = Checked(CheckStatus::Fails, 139.0);
  close.heatFlux = 139.4;
  close.perMetre = true;
  InstalledCheck freezing = Checked(CheckStatus::Fails, 12.0 * 1.15);
  freezing.hoursToAllowedIce = 10.26;

  struct Case {
    const InstalledCheck& check;
    int mode;
    const char* cell;
  };
  const Case cases[] = {
      {normLoss, 1, "не выполняется: q = 150 Вт/м > 139"},
      {flat, 1, "выполняется"},
      {condensation, 2, "не выполняется: t пов = 12,3 °C < 14,1 (роса)"},
      {close, 1, "не выполняется: q = 139,4 Вт/м > 139,0"},
      {freezing, 4, "не выполняется: замерзание за 10,3 ч < 12 ч × 1,15 = 13,8 ч"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cell);
    EXPECT_EQ(CheckVerdict(c.check, c.mode), c.cell);
  }
}

TEST(CheckVerdict, NotCheckedGivesTheReason) {
  InstalledCheck check;
  check.reason = RefusalText(Refusal::DesignRefused);
  EXPECT_EQ(CheckVerdict(check, 1), std::string("не проверяется: ") + RefusalText(Refusal::DesignRefused));
}

}  // namespace
