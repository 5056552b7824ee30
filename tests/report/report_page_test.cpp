#include <gtest/gtest.h>

#include <QString>
#include <set>
#include <string>

#include "report/report_form.h"
#include "report/report_layout.h"
#include "report/report_page.h"

namespace {

using namespace report_layout;

TEST(ReportPage, SetsCaptionsByNameOnly) {
  ReportPage page;
  EXPECT_TRUE(page.SetCaption("QRRes", QStringLiteral("45,6")));
  EXPECT_EQ(page.Caption("QRRes"), QStringLiteral("45,6"));
  EXPECT_FALSE(page.SetCaption("QRNoSuchLabel", QStringLiteral("x")));
  EXPECT_TRUE(page.Caption("QRNoSuchLabel").isEmpty());
}

TEST(ReportForm, OwnsThePageWithItsLabels) {
  TForm2 form;
  EXPECT_TRUE(form.QuickRep1.SetCaption("QRRegName", QStringLiteral("title")));
  EXPECT_EQ(form.QuickRep1.Caption("QRRegName"), QStringLiteral("title"));
  EXPECT_EQ(form.QuickRep1.Caption("QRLabel8"), QStringLiteral("ЛАВИОР"));
}

TEST(ReportPage, StartsWithTheLaidOutTexts) {
  ReportPage page;
  EXPECT_EQ(page.Caption("QRLabel9"), QStringLiteral("KARVELT"));
  EXPECT_EQ(page.Caption("QRLabel13"), QStringLiteral("KARVELT"));
  EXPECT_EQ(page.Caption("QRLabel11"), QString(QChar(0x00AE)));
  EXPECT_EQ(page.Caption("QRLabel14"), QString(QChar(0x00AE)));
  EXPECT_EQ(page.Caption("QRLabel1"), QStringLiteral("АО \"КОРДАН\""));
  EXPECT_EQ(page.Caption("QRDate"), QStringLiteral("Дата: "));
  EXPECT_EQ(page.Caption("QRLabel7"), QStringLiteral("Объект  Расположение  Тепловая изоляция   Покрытие"));
  EXPECT_EQ(page.Caption("QRLabel19"), QString(161, QLatin1Char(' ')));
  EXPECT_EQ(page.Caption("QRLabel10"), page.Caption("QRLabel12"));  // the slogan, twice
}

TEST(ReportPage, MakerDetailsAreSampleDetails) {
  ReportPage page;
  EXPECT_TRUE(page.Caption("QRLabel17").contains(QStringLiteral("(000) 000-00-00")));
  EXPECT_TRUE(page.Caption("QRLabel18").endsWith(QStringLiteral(".example")));
  for (const char* name : {"QRLabel10", "QRLabel15", "QRLabel16"}) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(page.Caption(name).trimmed().isEmpty());
  }
}

TEST(ReportLayout, NamesAreUnique) {
  std::set<std::string> names;
  for (const ReportLabel& label : Labels()) {
    EXPECT_TRUE(names.insert(label.name).second) << label.name;
    EXPECT_EQ(FindLabel(label.name), &label);
  }
  EXPECT_EQ(FindLabel("QRNoSuchLabel"), nullptr);
}

// Fixed boxes never reach into the margins: left 25 mm, top, right and bottom 10 mm.
TEST(ReportLayout, FixedBoxesLieInsideThePrintableArea) {
  const double left = kMarginLeftMm / kMillimetresPerUnit;
  const double top = kMarginTopMm / kMillimetresPerUnit;
  const double right = (kSheetWidthMm - kMarginRightMm) / kMillimetresPerUnit;
  const double bottom = (kSheetHeightMm - kMarginBottomMm) / kMillimetresPerUnit;
  for (const ReportLabel& label : Labels()) {
    SCOPED_TRACE(label.name);
    EXPECT_GE(label.left, left);
    EXPECT_GE(label.top, top);
    EXPECT_LE(label.left + label.width, right);
    EXPECT_LE(label.top + label.height, bottom);
  }
}

}  // namespace
