/*
 * Checks the report page and its label table without printing anything. Captions are written and
 * read by label name, FillOrganisation spreads the user's details over the footer lines, and the
 * layout tests walk the table behind Labels and FindLabel. Tests that set captions build their own
 * page or form, so no caption carries over. A known label with nothing to show holds one space,
 * while an unknown name reads as an empty string; the tests rely on that difference.
 */
#include <gtest/gtest.h>

#include <QString>
#include <set>
#include <string>

#include "fields/design_settings.h"
#include "report/fill_report.h"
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

// QRLabel8 is read after another label was written: the form's page comes with its starting texts,
// and setting one caption leaves this one alone.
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

// The footer's address block is the user's organisation: blank until set, no sample firm; the
// norm document and the product line too.
TEST(ReportPage, OrganisationAndDesignLinesStartBlank) {
  ReportPage page;
  for (const char* name : {"QRLabel15", "QRLabel16", "QRLabel17", "QRLabel18", "QRNormDoc", "QRDesign"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(page.Caption(name), QStringLiteral(" "));
    // FindLabel gives nullptr for an unknown name, so each name listed here must be in the table.
    EXPECT_EQ(FindLabel(name)->role, LabelRole::Supplement);
  }
  EXPECT_FALSE(page.Caption("QRLabel10").trimmed().isEmpty());  // the slogan stays
}

TEST(FillOrganisation, EachDetailOnItsLineAndAnEmptyOneBlank) {
  ReportPage page;
  FillOrganisation({"ООО «Теплопроект»", "г. Казань, ул. Лесная, 5", "Петров П. П.", "Котельная №2"}, page);
  EXPECT_EQ(page.Caption("QRLabel15"), QStringLiteral("ООО «Теплопроект»"));
  EXPECT_EQ(page.Caption("QRLabel16"), QStringLiteral("г. Казань, ул. Лесная, 5"));
  EXPECT_EQ(page.Caption("QRLabel17"), QStringLiteral("Инженер: Петров П. П."));
  EXPECT_EQ(page.Caption("QRLabel18"), QStringLiteral("Проект: Котельная №2"));
  // Filling the same page again shows that empty details overwrite the earlier ones, and that the
  // prefixes of labels 17 and 18 go with them.
  FillOrganisation({"ООО «Теплопроект»", "", "", ""}, page);
  for (const char* name : {"QRLabel16", "QRLabel17", "QRLabel18"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(page.Caption(name), QStringLiteral(" "));
  }
}

// A long address takes a second line of the footer and the details after it move down: no line
// covers another, and nothing is lost.
TEST(FillOrganisation, ALongDetailGoesOnInTheNextLine) {
  ReportPage page;
  const std::string address =
      "191186, Санкт-Петербург, ул. Большая Конюшенная, д. 27";
  // The address takes labels 16 and 17, which pushes the engineer from 17 to 18; the project is
  // empty, so four lines are enough.
  FillOrganisation({"ООО «Теплопроект»", address, "Петров П. П.", ""}, page);
  EXPECT_EQ(page.Caption("QRLabel15"), QStringLiteral("ООО «Теплопроект»"));
  // Joining with one blank must restore the address exactly: the break may replace a single blank
  // and drop no letter.
  const QString wrapped = page.Caption("QRLabel16") + QLatin1Char(' ') + page.Caption("QRLabel17");
  EXPECT_EQ(wrapped, QString::fromStdString(address));
  EXPECT_NE(page.Caption("QRLabel17"), QStringLiteral(" "));
  EXPECT_EQ(page.Caption("QRLabel18"), QStringLiteral("Инженер: Петров П. П."));
}

TEST(ReportLayout, NamesAreUnique) {
  std::set<std::string> names;
  for (const ReportLabel& label : Labels()) {
    EXPECT_TRUE(names.insert(label.name).second) << label.name;
    // Addresses are compared, so FindLabel must return the table's own entry; label is a reference
    // for the same reason, as a copy would have another address.
    EXPECT_EQ(FindLabel(label.name), &label);
  }
  EXPECT_EQ(FindLabel("QRNoSuchLabel"), nullptr);
}

// Fixed boxes never reach into the margins: left 25 mm, top, right and bottom 10 mm.
TEST(ReportLayout, FixedBoxesLieInsideThePrintableArea) {
  // The margins are in millimetres and the boxes in layout units, so the limits are converted
  // first. A box may touch a limit but not cross it.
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
