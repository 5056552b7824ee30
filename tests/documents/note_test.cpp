// The explanatory note: every section's calculation from its record with the thickness the list
// gives, the norm basis, the summary, the refused sections with their reasons.

#include <gtest/gtest.h>

#include "document_checks.h"
#include "documents/list_sections.h"
#include "documents/note_document.h"
#include "list_of_file.h"

namespace {

TEST(Note, EverySectionsCalculationWithTheListsThicknessAndTheRefusedWithTheirReasons) {
  const ListOfFile file = ListOfLines(NetworkOfSixtySections());
  const ComputedList list = ComputeWholeList(file.header, file.rows, nullptr);
  const DocumentDetails details = ProjectDetails();
  TextMetrics metrics;
  const DocumentPages pages = NoteDocument(list, details, metrics);
  ASSERT_GT(pages.sheets.size(), 10u);
  EXPECT_FALSE(pages.sheets.front().Landscape());
  ExpectEverythingInsideTheFrame(pages, metrics);
  ExpectTitleBlocks(pages, "2024-ТС-ТИ", "ООО «Теплопроект»", "Петров П.П.", kNoteName);

  const std::vector<std::string> texts = AllTexts(pages);
  const auto holds = [&texts](const std::string& text) { return Holds(texts, text); };
  EXPECT_TRUE(holds("Расчет тепловой изоляции"));
  EXPECT_TRUE(holds("1. Нормативная база"));
  // The method once, with the conductivity law of the mats (engine/heat_transfer.cpp).
  std::size_t methods = 0;
  for (const std::string& text : texts) methods += text.find("λ = 0,000206·t_m + 0,02905") != std::string::npos ? 1 : 0;
  EXPECT_EQ(methods, 1u);
  int number = 0;
  int refused = 0;
  for (const ListSection& section : list.sections) {
    SCOPED_TRACE(section.name);
    const std::string heading = "3." + std::to_string(++number) + ". " + section.name;
    EXPECT_TRUE(holds(heading));
    if (section.Refused()) {
      ++refused;
      // Said in the calculations or the record's messages, and in the list of refused sections.
      EXPECT_TRUE(holds(heading + ": " + Simplified(section.Why())));
      continue;
    }
    // The thickness the schedule gives, as the record's result line and in the summary table.
    EXPECT_TRUE(holds(section.calculation.results.result));
    EXPECT_TRUE(Holds(OneLineTexts(pages), section.calculation.results.thicknessMm));
    EXPECT_TRUE(holds("Вывод: " + section.calculation.results.check));
  }
  EXPECT_GT(refused, 0);
  // The norm cells a section was interpolated from are named.
  bool cells = false;
  for (const std::string& text : texts) cells |= text.starts_with("ячейки: ");
  EXPECT_TRUE(cells);
}

}  // namespace
