/*
 * Turns each computed row into a PDF report in one folder, through a callback that the session
 * hands out. Open gets hold of the folder first and creates a session only if that worked. Hook
 * then returns a function that picks a file stem, fills a page from the row and the session's
 * organisation details, writes it to a temporary file and passes that file to the folder under the
 * stem. The callback borrows the session's folder and organisation, so the session must outlive
 * every copy of it.
 */
#include "calc/report_hook.h"

#include <QFile>

#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "fields/report_values.h"
#include "report/calculation_page.h"
#include "report/report_page.h"
#include "report/report_pdf.h"
#include "batch/temporary_file.h"

namespace {

// Pads to four digits, so that names sort in row order up to 9999: row 7 gives "0007", row 12345
// stays "12345".
std::string NumberedStem(std::int64_t dataRow) {
  std::string number = std::to_string(dataRow);
  // The size test also guards the subtraction: the sizes are unsigned, so 4 - 5 would wrap to a
  // huge count.
  if (number.size() < 4) number.insert(0, 4 - number.size(), '0');
  return number;
}

}  // namespace

ReportSession::ReportSession(std::unique_ptr<ReportFolder> folder, OrganisationDetails organisation)
    : folder_(std::move(folder)), organisation_(std::move(organisation)) {}

// On failure the reason is whatever ReportFolder::Open left in error, and organisation is not
// moved into a session.
std::unique_ptr<ReportSession> ReportSession::Open(const std::string& folder, bool overwrite,
                                                   OrganisationDetails organisation, std::string& error) {
  std::unique_ptr<ReportFolder> opened = ReportFolder::Open(folder, overwrite, error);
  if (!opened) return nullptr;
  // The constructor is private, so std::make_unique could not reach it; plain new inside a member
  // can.
  return std::unique_ptr<ReportSession>(new ReportSession(std::move(opened), std::move(organisation)));
}

// The returned function gives an empty string for success and otherwise the reason the row's
// report failed.
ComputedRowHook ReportSession::Hook() {
  // The capture holds a raw pointer and a reference into this session, not copies. Both stay valid
  // if the owning unique_ptr is moved, since the session itself does not move, but not once it is
  // destroyed.
  return [folder = folder_.get(), &organisation = organisation_](const ComputedRow& row) -> std::string {
    std::string stem = SafeFileStem(row.nameCell);
    // An empty stem, as for a row with a blank name cell, falls back to the row number.
    if (stem.empty()) stem = NumberedStem(row.dataRow);
    std::string error;
    std::unique_ptr<TemporaryFile> report = folder->StartReport(error);
    if (!report) return error;
    ReportPage page;
    FillCalculationPage(ReportValuesOf(row.inputs, row.outcome), &row.design, organisation, page);
    QFile file;
    // QFile only borrows the descriptor: with DontCloseHandle its close() leaves it open, so that
    // report->Close() below remains the one place that closes it and can report a failure.
    if (!file.open(report->Descriptor(), QIODevice::WriteOnly, QFileDevice::DontCloseHandle)) {
      return "cannot write a report into " + folder->Path();
    }
    // The flush pushes out what QFile still buffers, so a late write error, such as a full disk,
    // counts as a failed report.
    const bool written = WriteReportPdf(page, file, nullptr) && file.flush();
    file.close();
    if (!written || file.error() != QFileDevice::NoError) {
      return "cannot write a report into " + folder->Path() + ": " + file.errorString().toStdString();
    }
    // Closing can fail too, so it is checked before the file gets its final name; the reason comes
    // from errno, as this step bypasses QFile.
    if (!report->Close()) return "cannot write a report into " + folder->Path() + ": " + std::strerror(errno);
    std::string name;
    // Reached only when the page is written, flushed and closed; each earlier return leaves
    // without handing the file to FinishReport.
    if (!folder->FinishReport(*report, stem, name, error)) return error;
    return "";
  };
}
