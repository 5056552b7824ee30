/*
 * Draws a PDF page for each computed row given to the hook, which returns an empty string on
 * success and the reason otherwise. Opening a session takes the folder first and only then sets up
 * Qt without a display. The hook picks a file stem, fills the page, prints it through a temporary
 * file and lets the folder name the closed result.
 */
#include "report_hook.h"

#include <QFile>

#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "fields/report_values.h"
#include "report/fill_report.h"
#include "report/report_page.h"
#include "report/report_pdf.h"
#include "temporary_file.h"

namespace {

// Pads to four digits and never cuts: 7 gives 0007, 12345 stays 12345.
std::string NumberedStem(std::int64_t dataRow) {
  std::string number = std::to_string(dataRow);
  if (number.size() < 4) number.insert(0, 4 - number.size(), '0');
  return number;
}

}  // namespace

ReportSession::ReportSession(std::unique_ptr<ReportFolder> folder) : folder_(std::move(folder)) {
  // Has to come before QGuiApplication is constructed, which is when Qt picks its platform plugin.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  // Qt wants a private runtime folder; a batch run on a server often has no user session.
  if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
    // Held in a member declared before application_, so the folder is deleted only after the
    // application is gone.
    runtimeFolder_ = std::make_unique<QTemporaryDir>();
    if (runtimeFolder_->isValid()) qputenv("XDG_RUNTIME_DIR", runtimeFolder_->path().toLocal8Bit());
  }
  // Only the program's name: Qt reads options of its own (-platform, -reverse) from what it is
  // given, and the user's arguments are lavior-calc's. Both must outlive the application.
  static char programName[] = "lavior-calc";
  static char* arguments[] = {programName, nullptr};
  static int argumentCount = 1;
  application_ = std::make_unique<QGuiApplication>(argumentCount, arguments);
}

std::unique_ptr<ReportSession> ReportSession::Open(const std::string& folder, bool overwrite,
                                                   std::string& error) {
  std::unique_ptr<ReportFolder> opened = ReportFolder::Open(folder, overwrite, error);
  if (!opened) return nullptr;
  return std::unique_ptr<ReportSession>(new ReportSession(std::move(opened)));
}

ComputedRowHook ReportSession::Hook() {
  // The hook borrows the folder by raw pointer, so it must not be called once the session is
  // destroyed.
  return [folder = folder_.get()](const ComputedRow& row) -> std::string {
    std::string stem = SafeFileStem(row.nameCell);
    if (stem.empty()) stem = NumberedStem(row.dataRow);
    std::string error;
    std::unique_ptr<TemporaryFile> report = folder->StartReport(error);
    if (!report) return error;
    ReportPage page;
    FillReport(ReportValuesOf(row.inputs, row.outcome), page);
    QFile file;
    // The descriptor stays with report: closing the QFile leaves it open, so report->Close() below
    // can still tell of a failed write.
    if (!file.open(report->Descriptor(), QIODevice::WriteOnly, QFileDevice::DontCloseHandle)) {
      return "cannot write a report into " + folder->Path();
    }
    const bool written = WriteReportPdf(page, file, nullptr) && file.flush();
    file.close();
    if (!written || file.error() != QFileDevice::NoError) {
      return "cannot write a report into " + folder->Path() + ": " + file.errorString().toStdString();
    }
    if (!report->Close()) return "cannot write a report into " + folder->Path() + ": " + std::strerror(errno);
    std::string name;
    if (!folder->FinishReport(*report, stem, name, error)) return error;
    return "";
  };
}
