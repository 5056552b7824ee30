// The materials list and the bill of quantities: their quantities are the list's
// totals, added up again here from each section's order; written as XLSX and CSV cell for cell.

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <fstream>
#include <map>
#include <sstream>

#include "document_checks.h"
#include "documents/document_files.h"
#include "documents/list_sections.h"
#include "documents/materials_list_document.h"
#include "documents/quantities_document.h"
#include "fields/field_text.h"
#include "list_of_file.h"

namespace {

// Both tests compute the same sixty-section network, build a document's table from it, check the
// rows, then lay the document out and check the pages with the shared helpers. The materials list
// is checked against sums that SumsOf takes from the sections, and its table is also written to
// disk and read back. The bill is checked against the list's own totals, which the first test has
// compared with those sums. The product name and document set here matter because the mats rows
// are expected to repeat them.
DocumentDetails Details() {
  DocumentDetails details = ProjectDetails();
  details.productName = "Маты минераловатные прошивные ЛАВИОР-М100";
  details.productDocument = "ТУ 5762-001-12345678-2020";
  return details;
}

// The mats and covering of the calculated sections, added up from each section's order.
struct Sums {
  // Sections that order the same stock thickness add to one entry, so its size is the number of
  // mats rows expected.
  std::map<double, double> materialByStockMm;
  double metal = 0;
  double other = 0;
};

// Walks the sections instead of reading list.totals, so that the totals are checked by a separate
// addition. Cladding goes whole to one of the two sums, chosen by the section's metalCover.
Sums SumsOf(const ComputedList& list) {
  Sums sums;
  for (const ListSection& section : list.sections) {
    // Refused sections, and those with nothing ordered, add nothing; Refused() is asked before the
    // calculation is looked at.
    if (section.Refused() || !section.calculation.design.order.Ordered()) continue;
    const ProductOrder& order = section.calculation.design.order;
    // One order may hold several stock thicknesses, each added under its own key.
    for (const OrderedStock& kind : order.stock) sums.materialByStockMm[kind.thicknessMm] += kind.material;
    (section.amounts.metalCover ? sums.metal : sums.other) += order.cladding;
  }
  return sums;
}

// Binary mode keeps the bytes as they are on disk, which the check of the file's first three bytes
// needs. An unreadable file gives an empty string.
std::string FileText(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

TEST(MaterialsList, QuantitiesAreTheListsTotalsOneRowPerStockThicknessAndCovering) {
  const ListOfFile file = ListOfLines(NetworkOfSixtySections());
  const ComputedList list = ComputeWholeList(file.header, file.rows, nullptr);
  const Sums sums = SumsOf(list);
  // The network must yield several thicknesses and both kinds of covering, or the comparisons
  // below would have little to compare.
  ASSERT_GE(sums.materialByStockMm.size(), 3u);
  ASSERT_GT(sums.metal, 0.0);
  ASSERT_GT(sums.other, 0.0);
  const DocumentTable table = MaterialsListTable(list, Details());
  ASSERT_EQ(table.columns.size(), 9u);  // GOST 21.110-2013, form 1
  EXPECT_EQ(table.columns[1].caption, "Наименование и техническая характеристика");
  std::map<std::string, std::string> quantityOf;  // name → quantity
  // Only plain rows carry quantities. A repeated name would replace the earlier quantity, so a
  // total split over two rows would not match its sum.
  for (const TableRow& row : table.rows) {
    if (row.kind == RowKind::Plain) quantityOf[row.cells.at(1)] = row.cells.at(6);
  }
  // One row for each thickness and two for the coverings: three thicknesses would make five rows.
  ASSERT_EQ(quantityOf.size(), sums.materialByStockMm.size() + 2);
  for (const auto& [stockMm, cubicMetres] : sums.materialByStockMm) {
    const std::string name = Details().productName + ", толщина " + FormatValue("%1.0f", stockMm) + " мм";
    // Asked before the lookup because operator[] would insert an empty quantity for a missing
    // name.
    ASSERT_TRUE(quantityOf.contains(name)) << name;
    EXPECT_EQ(quantityOf[name], FormatValue("%1.3f", cubicMetres)) << name;
    EXPECT_EQ(quantityOf[name], MaterialText(list.totals.materialByStockMm.at(stockMm)));
  }
  EXPECT_EQ(quantityOf["Покровный слой металлический"], FormatValue("%1.2f", sums.metal));
  EXPECT_EQ(quantityOf["Покровный слой неметаллический"], FormatValue("%1.2f", sums.other));
  EXPECT_NEAR(list.totals.metalCladding + list.totals.otherCladding, list.totals.cladding, 1e-9);
  // Each mats row names the product's document, in form 1's third column.
  for (const TableRow& row : table.rows) {
    if (row.kind == RowKind::Plain && row.cells.at(5) == "м3") {
      EXPECT_EQ(row.cells.at(2), Details().productDocument);
    }
  }

  TextMetrics metrics;
  const DocumentPages pages = MaterialsListDocument(list, Details(), metrics);
  ExpectEverythingInsideTheFrame(pages, metrics);
  ExpectTitleBlocks(pages, "2024-ТС-ТИ", "ООО «Теплопроект»", "Петров П.П.", kMaterialsListName);
  // A quantity must stand unbroken on one line, while a name may wrap and is therefore sought
  // among the joined texts.
  const std::vector<std::string> lines = OneLineTexts(pages);
  for (const auto& [name, quantity] : quantityOf) EXPECT_TRUE(Holds(lines, quantity)) << name;
  for (const auto& [name, quantity] : quantityOf) EXPECT_TRUE(Holds(AllTexts(pages), name)) << name;

  // The same rows as a workbook and as CSV, read back as lavior-calc reads a list.
  QTemporaryDir folder;
  // The two writes differ only in the path, whose extension tells the workbook from the CSV.
  for (const char* name : {"спецификация.xlsx", "спецификация.csv"}) {
    SCOPED_TRACE(name);
    const std::string path = folder.filePath(QString::fromUtf8(name)).toStdString();
    Fault fault;
    ASSERT_TRUE(WriteTableFile(table, path, fault)) << fault.english;
    const std::vector<InputRecord> written = ReadRecords(path);
    ASSERT_EQ(written.size(), table.rows.size() + 1);
    for (std::size_t r = 0; r < table.rows.size(); ++r) {
      for (std::size_t c = 0; c < table.rows[r].cells.size(); ++c) {
        const std::string& cell = written[r + 1].cells.at(c).text;
        if (table.columns[c].numeric && !cell.empty()) {
          EXPECT_EQ(CellNumber(cell), CellNumber(table.rows[r].cells[c])) << r << ", " << c;  // a workbook's number
        } else {
          EXPECT_EQ(cell, table.rows[r].cells[c]) << r << ", " << c;
        }
      }
    }
  }
  // The CSV opens with the UTF-8 byte order mark, by which spreadsheet programs recognise the
  // encoding of the Cyrillic text.
  EXPECT_EQ(FileText(folder.filePath(QStringLiteral("спецификация.csv")).toStdString()).substr(0, 3), "\xEF\xBB\xBF");
}

TEST(Quantities, EverySectionWithItsWorksAndTotalsThatAreTheMaterialsLists) {
  const ListOfFile file = ListOfLines(NetworkOfSixtySections());
  const ComputedList list = ComputeWholeList(file.header, file.rows, nullptr);
  const DocumentTable table = QuantitiesTable(list);
  // Each section is a heading, followed by its works; refused ones by their reason.
  std::map<std::string, double> materialByStock;
  std::size_t sections = 0;
  for (std::size_t r = 0; r < table.rows.size(); ++r) {
    const TableRow& row = table.rows[r];
    // The totals have a group heading of their own, which is not a section and is left out of the
    // count.
    if (row.kind == RowKind::Group && row.cells.at(1) != "Итого по ведомости") ++sections;
    if (row.kind == RowKind::Plain && row.cells.size() > 3 && row.cells[2] == "м3") {
      const std::size_t at = row.cells[1].find("толщиной ");
      // Without the marker, substr would be given npos and throw.
      ASSERT_NE(at, std::string::npos) << row.cells[1];
      // The key runs from the marker up to " мм", so a row ending in "толщиной 50 мм" adds to
      // "толщиной 50", the form the totals loop builds.
      materialByStock[row.cells[1].substr(at, row.cells[1].find(" мм", at) - at)] += *CellNumber(row.cells[3]);
    }
  }
  EXPECT_EQ(sections, list.sections.size());
  for (const ListSection& section : list.sections) {
    // A refused section must have a row of kind Refused that gives its own reason in full.
    if (!section.Refused()) continue;
    bool said = false;
    for (const TableRow& row : table.rows) said |= row.kind == RowKind::Refused && row.cells.at(1) == "Не рассчитан: " + section.Why();
    EXPECT_TRUE(said) << section.name;
  }
  // The totals at the end are the list's, which the materials list holds, to the rounding of
  // each section's row.
  for (const auto& [stockMm, cubicMetres] : list.totals.materialByStockMm) {
    const std::string stock = "толщиной " + FormatValue("%1.0f", stockMm);
    // Each row is rounded to three decimals and so is off by up to 0.0005; over 60 sections that
    // allows 0.03.
    EXPECT_NEAR(materialByStock[stock], cubicMetres, 0.0005 * static_cast<double>(list.sections.size())) << stock;
    bool inTotals = false;
    for (const TableRow& row : table.rows) {
      // The total row is matched as exact text, since it is formatted from the unrounded total and
      // not from the rounded rows.
      inTotals |= row.kind == RowKind::Total && row.cells.at(1) == "Маты " + stock + " мм" && row.cells.at(3) == MaterialText(cubicMetres);
    }
    EXPECT_TRUE(inTotals) << stock;
  }
  TextMetrics metrics;
  const DocumentPages pages = QuantitiesDocument(list, Details(), metrics);
  ExpectEverythingInsideTheFrame(pages, metrics);
  ExpectTitleBlocks(pages, "2024-ТС-ТИ", "ООО «Теплопроект»", "Петров П.П.", kQuantitiesName);
  // AllTexts joins the lines of each text, so a section name that wraps on the page is still found
  // whole.
  for (const ListSection& section : list.sections) EXPECT_TRUE(Holds(AllTexts(pages), section.name)) << section.name;
}

}  // namespace
