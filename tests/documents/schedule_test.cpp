// The insulation schedule as a reader of the paper finds it: every section name, every number and
// every check whole, Russian captions, everything inside the frame, the title block on every sheet.

#include <gtest/gtest.h>

#include <set>

#include "document_checks.h"
#include "documents/document_builder.h"
#include "documents/list_sections.h"
#include "documents/schedule_document.h"
#include "documents/schedule_preset.h"
#include "list_of_file.h"

namespace {

DocumentDetails Details() {
  DocumentDetails details = ProjectDetails();
  // A long organisation line, as a real address is: the title block wraps it within its cell.
  details.organisation.organisation = "ООО «Теплопроект», Санкт-Петербург, ул. Профессора Попова, 23В";
  details.listName = "сеть.xlsx";
  return details;
}

void ExpectEveryCellWhole(const ComputedList& list, const std::vector<std::size_t>& columns,
                          const DocumentPages& pages) {
  const std::vector<std::string> texts = AllTexts(pages);
  const std::vector<std::string> lines = OneLineTexts(pages);
  const std::multiset<std::string> all(texts.begin(), texts.end());
  int numbers = 0;
  for (const ListSection& section : list.sections) {
    SCOPED_TRACE(section.name);
    EXPECT_TRUE(all.count(section.name) > 0) << "the name is cut";
    for (std::size_t column : columns) {
      const std::string cell = list.CellText(section, column);
      if (cell.empty()) continue;
      if (list.NumericColumn(column)) {
        ++numbers;
        EXPECT_TRUE(Holds(lines, cell)) << list.ColumnCaption(column) << ": " << cell;
      } else {
        EXPECT_TRUE(all.count(Simplified(cell)) > 0) << list.ColumnCaption(column) << ": " << cell;
      }
    }
  }
  EXPECT_GT(numbers, 0);
}

// The LibreOffice list of the list window's tests, printed with the schedule's columns: names,
// numbers, the checks with their reasons, the refused row's reason, the totals.
TEST(Schedule, TheLibreOfficeListPrintsEverySectionNumberAndCheckWhole) {
  const ListOfFile file = ReadListFile(FIXTURES_DIR "/libreoffice.xlsx");
  const ComputedList list = ComputeWholeList(file.header, file.rows, nullptr);
  ASSERT_EQ(list.sections.size(), 5u);
  const std::vector<std::size_t> columns = SchedulePresetColumns(list);
  TextMetrics metrics;
  const DocumentPages pages = ScheduleDocument(list, columns, Details(), metrics);
  ExpectEveryCellWhole(list, columns, pages);
  const std::vector<std::string> texts = AllTexts(pages);
  // The channel's check says why it holds only in part; the refused row says why in Russian.
  EXPECT_TRUE(Holds(texts, "выполняется, ширина канала недостаточна, высота канала недостаточна"));
  EXPECT_TRUE(Holds(texts, "столбец 'режим': '9' — не режим 1–5"));
  for (const std::string& line : TotalsLines(list.totals)) EXPECT_TRUE(Holds(texts, line)) << line;
  // Captions are Russian with units, never the file's identifiers.
  for (std::size_t column : columns) {
    const std::string caption = list.ColumnCaption(column);
    EXPECT_EQ(caption.find('_'), std::string::npos) << caption;
    EXPECT_TRUE(Holds(texts, caption)) << caption;
  }
  EXPECT_TRUE(Holds(texts, "Ø, мм"));
  EXPECT_TRUE(Holds(texts, "Изоляция, м³"));
  ExpectEverythingInsideTheFrame(pages, metrics);
  ExpectTitleBlocks(pages, "2024-ТС-ТИ", Details().organisation.organisation, "Петров П.П.", kScheduleName);
}

// Sixty sections whose names differ only at their ends, printed with every column of the list:
// more sheets, each with its header and title block, but no name, number or reason cut.
TEST(Schedule, ASixtySectionNetworkWithEveryColumnPrintsEveryCellWhole) {
  const ListOfFile file = ListOfLines(NetworkOfSixtySections());
  const ComputedList list = ComputeWholeList(file.header, file.rows, nullptr);
  ASSERT_EQ(list.sections.size(), 60u);
  std::vector<std::size_t> all(list.ColumnCount());
  for (std::size_t c = 0; c < all.size(); ++c) all[c] = c;
  TextMetrics metrics;
  const DocumentPages pages = ScheduleDocument(list, all, Details(), metrics);
  EXPECT_GT(pages.sheets.size(), 3u);
  ExpectEveryCellWhole(list, all, pages);
  ExpectEverythingInsideTheFrame(pages, metrics);
  ExpectTitleBlocks(pages, "2024-ТС-ТИ", Details().organisation.organisation, "Петров П.П.", kScheduleName);
  // The refused rows are shaded.
  std::size_t refusedShades = 0;
  for (const DocumentSheet& sheet : pages.sheets) {
    for (const PageShade& shade : sheet.shades) refusedShades += shade.shade == Shade::Refused ? 1 : 0;
  }
  EXPECT_GT(refusedShades, 0u);
}

// The schedule's own columns fit one sheet's width at a readable size, the header broken only
// between words: «Участок» rows told apart, and no «наим/енов/ание».
TEST(Schedule, ThePresetFitsTheSheetAtAReadableSizeWithHeadersBrokenBetweenWords) {
  const ListOfFile file = ListOfLines(NetworkOfSixtySections());
  const ComputedList list = ComputeWholeList(file.header, file.rows, nullptr);
  const std::vector<std::size_t> columns = SchedulePresetColumns(list);
  DocumentTable table;
  for (std::size_t column : columns) table.columns.push_back({list.ColumnCaption(column), list.NumericColumn(column)});
  for (const ListSection& section : list.sections) {
    TableRow& row = table.rows.emplace_back();
    for (std::size_t column : columns) row.cells.push_back(list.CellText(section, column));
  }
  TextMetrics metrics;
  const DocumentSheet sheet = BlankSheet(SheetOrientation::Landscape);
  const TableSizing sizing = SizeTable(table, BodyOf(sheet, true).width, metrics);
  ASSERT_EQ(sizing.bands.size(), 1u);
  EXPECT_GE(sizing.face.points, 6.5);
  for (std::size_t c = 0; c < table.columns.size(); ++c) {
    const std::string& caption = table.columns[c].caption;
    // Every word of the caption fits the column's room, so its lines break between words.
    const double room = sizing.bands[0].widthsMm[c] - 1.6;
    EXPECT_LE(metrics.WidestWordMm(caption, {sizing.face.points, true}), room + 0.01) << caption;
  }
}

}  // namespace
