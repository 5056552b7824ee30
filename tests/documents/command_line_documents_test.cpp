// lavior-calc writes the same documents as the documents layer makes for the window, from the
// same list: the schedule's text, the materials list's and the bill's cells.

#include <gtest/gtest.h>

#include <QDate>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "document_checks.h"
#include "documents/document_files.h"
#include "documents/document_painter.h"
#include "documents/list_sections.h"
#include "documents/materials_list_document.h"
#include "documents/quantities_document.h"
#include "documents/schedule_document.h"
#include "documents/schedule_preset.h"
#include "fields/norms_location.h"
#include "list_of_file.h"

namespace {

// Starts lavior-calc as a child process on one fixture workbook and holds its files against tables
// and pages built in this process from the same fixture. The first test compares the schedule as
// text extracted from both PDFs, the materials CSV byte for byte, and the bill cell by cell. For
// that, the command's arguments and the DocumentDetails filled in afterwards must carry the same
// values. The second test passes unusable output names and expects exit code 2, a message and no
// results file. Each test writes into its own temporary folder.
constexpr int kTimeoutMs = 60000;
const QString kFixture = QStringLiteral(FIXTURES_DIR "/libreoffice.xlsx");

struct CalcRun {
  int exitCode = -1;
  QString errors;
};

// Blocks until the child ends or the timeout passes. The failure is recorded with ADD_FAILURE
// because gtest's fatal macros can't be used in a function that returns a value, so the caller
// still gets a CalcRun.
CalcRun RunCalc(const QStringList& arguments) {
  QProcess calc;
  calc.start(QStringLiteral(LAVIOR_CALC), arguments);
  if (!calc.waitForFinished(kTimeoutMs)) {
    calc.kill();
    // kill() returns without waiting, so this second wait lets the child end before its exit code
    // and errors are read.
    calc.waitForFinished(kTimeoutMs);
    ADD_FAILURE() << "lavior-calc did not finish";
  }
  return {calc.exitCode(), QString::fromUtf8(calc.readAllStandardError())};
}

// The final "-" sends the text to standard output, and -layout keeps the columns where they stand
// on the page. If pdftotext can't be run the result is an empty string, not a test failure.
QString PdfText(const QString& path) {
  QProcess pdftotext;
  pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
  if (!pdftotext.waitForFinished(kTimeoutMs)) pdftotext.kill();
  return QString::fromUtf8(pdftotext.readAllStandardOutput());
}

// A file that can't be opened reads as empty.
QByteArray Bytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(CommandLineDocuments, LaviorCalcWritesTheDocumentsTheWindowMakes) {
  QTemporaryDir folder;
  const auto at = [&folder](const char* name) { return folder.filePath(QString::fromUtf8(name)); };
  const CalcRun run = RunCalc({kFixture, QStringLiteral("-o"), at("results.csv"), QStringLiteral("--schedule"),
                           at("schedule.pdf"), QStringLiteral("--materials"), at("spec.csv"),
                           QStringLiteral("--quantities"), at("bill.xlsx"), QStringLiteral("--code"),
                           QStringLiteral("2024-ТС-ТИ"), QStringLiteral("--organisation"),
                           QStringLiteral("ООО «Теплопроект»"), QStringLiteral("--engineer"),
                           QStringLiteral("Петров П.П."), QStringLiteral("--product-document"),
                           QStringLiteral("ТУ 5762-001")});
  // The fixture's last row names mode 9: the run says so, and writes everything else.
  EXPECT_EQ(run.exitCode, 1) << run.errors.toStdString();

  const ListOfFile file = ReadListFile(kFixture.toStdString());
  const ComputedList list = ComputeWholeList(file.header, file.rows, &ProgramNormTables());
  DocumentDetails details;
  details.organisation.organisation = "ООО «Теплопроект»";
  details.organisation.engineer = "Петров П.П.";
  details.organisation.code = "2024-ТС-ТИ";
  details.productDocument = "ТУ 5762-001";
  details.listName = "libreoffice.xlsx";
  // The arguments above give no date, so the expected one is today's, written as 05.06.2025 for 5
  // June 2025.
  details.date = QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")).toStdString();
  TextMetrics metrics;
  const DocumentPages schedule = ScheduleDocument(list, SchedulePresetColumns(list), details, metrics);
  Fault fault;
  // The comparison is of extracted text because PDF files can differ in bytes, such as a creation
  // time, while showing the same pages.
  ASSERT_TRUE(WritePdfFile(schedule, kScheduleName, at("window.pdf").toStdString(), fault)) << fault.english;
  const QString printed = PdfText(at("schedule.pdf"));
  EXPECT_EQ(printed, PdfText(at("window.pdf")));
  // Only the first word is sought, as a long name may wrap in its cell and so be split in the
  // extracted text. These checks also fail on an empty extraction, which the equality above would
  // accept.
  for (const ListSection& section : list.sections) {
    EXPECT_TRUE(printed.contains(QString::fromStdString(section.name).split(QLatin1Char(' ')).first())) << section.name;
  }
  EXPECT_TRUE(printed.contains(QStringLiteral("2024-ТС-ТИ")));

  ASSERT_TRUE(WriteTableFile(MaterialsListTable(list, details), at("window.csv").toStdString(), fault));
  EXPECT_EQ(Bytes(at("spec.csv")), Bytes(at("window.csv")));
  const std::vector<InputRecord> bill = ReadRecords(at("bill.xlsx").toStdString());
  const DocumentTable quantities = QuantitiesTable(list);
  // The extra row is the column headings, so table row r is record r + 1. Asserted because the
  // loop indexes by it.
  ASSERT_EQ(bill.size(), quantities.rows.size() + 1);
  for (std::size_t r = 0; r < quantities.rows.size(); ++r) {
    for (std::size_t c = 0; c < quantities.rows[r].cells.size(); ++c) {
      // A workbook keeps a number as a number: compared as one.
      const std::string& cell = bill[r + 1].cells.at(c).text;
      // An empty cell holds no number to parse, so it is compared as text and the expected cell
      // must be empty too.
      if (quantities.columns[c].numeric && !cell.empty()) {
        EXPECT_EQ(CellNumber(cell), CellNumber(quantities.rows[r].cells[c])) << r << ", " << c;
      } else {
        EXPECT_EQ(cell, quantities.rows[r].cells[c]) << r << ", " << c;
      }
    }
  }
}

TEST(CommandLineDocuments, ADocumentNamingTheInputOrStandardOutputIsRefusedBeforeAnythingIsWritten) {
  QTemporaryDir folder;
  const QString results = folder.filePath(QStringLiteral("results.csv"));
  // The three clashes are a document over the input, a document to standard output, and a document
  // over the results file.
  const struct {
    const char* option;
    QString file;
    const char* said;
  } cases[] = {
      {"--schedule", kFixture, "is the input file"},
      {"--note", QStringLiteral("-"), "needs a file name"},
      {"--materials", results, "name the same file"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.option);
    const CalcRun run = RunCalc({kFixture, QStringLiteral("-o"), results, QString::fromUtf8(c.option), c.file});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.errors.contains(QString::fromUtf8(c.said))) << run.errors.toStdString();
    // The cases share one folder, so a results file left by one run would also fail the cases
    // after it.
    EXPECT_FALSE(QFile::exists(results));
  }
}

}  // namespace
