// The check at the installed thickness in a list cell: what holds, what fails and by how much, and
// why a design was not checked.
#include <gtest/gtest.h>

#include "engine/messages.h"
#include "fields/check_verdict.h"

namespace {

InstalledCheck Checked(CheckStatus status, double limit) {
  InstalledCheck check;
  check.status = status;
  check.limit = limit;
  return check;
}

TEST(CheckVerdict, EachModeSaysWhatWasFoundAgainstWhat) {
  InstalledCheck normLoss = Checked(CheckStatus::Fails, 139.0);
  normLoss.heatFlux = 150.24;
  normLoss.perMetre = true;
  InstalledCheck flat = Checked(CheckStatus::Holds, 54.0);
  flat.heatFlux = 41.06;
  InstalledCheck condensation = Checked(CheckStatus::Fails, 14.1);
  condensation.surfaceTemp = 12.34;
  InstalledCheck surface = Checked(CheckStatus::Holds, 45.0);
  surface.surfaceTemp = 44.96;
  InstalledCheck freezing = Checked(CheckStatus::Fails, 12.0);
  freezing.hoursToAllowedIce = 10.26;

  struct Case {
    const InstalledCheck& check;
    int mode;
    const char* figures;
    const char* verdict;
  };
  const Case cases[] = {
      {normLoss, 1, "q = 150,2 Вт/м > 139,0", "не выполняется: q = 150,2 Вт/м > 139,0"},
      {flat, 1, "q = 41,1 Вт/м² ≤ 54,0", "выполняется"},
      {condensation, 2, "t п = 12,3 °C < t р 14,1 °C", "не выполняется: t п = 12,3 °C < t р 14,1 °C"},
      {surface, 3, "t п = 45,0 °C ≤ 45,0 °C", "выполняется"},
      {freezing, 4, "замерзание через 10,3 ч < 12,0 ч", "не выполняется: замерзание через 10,3 ч < 12,0 ч"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.figures);
    EXPECT_EQ(CheckFigures(c.check, c.mode), c.figures);
    EXPECT_EQ(CheckVerdict(c.check, c.mode), c.verdict);
  }
}

TEST(CheckVerdict, NotCheckedGivesTheReasonAndNoFigures) {
  InstalledCheck check;
  check.reason = messages::ChannelNotChecked;
  EXPECT_EQ(CheckFigures(check, 1), "");
  EXPECT_EQ(CheckVerdict(check, 1), std::string("не проверяется: ") + messages::ChannelNotChecked);
}

}  // namespace
