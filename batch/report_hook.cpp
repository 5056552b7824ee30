#include "report_hook.h"

#include <QFile>

#include <unistd.h>

#include <cstdio>

#include "fields/report_values.h"
#include "report/fill_report.h"
#include "report/report_page.h"
#include "report/report_pdf.h"

namespace {

std::string NumberedStem(std::int64_t dataRow) {
  std::string number = std::to_string(dataRow);
  if (number.size() < 4) number.insert(0, 4 - number.size(), '0');
  return number;
}

}  // namespace

ReportSession::ReportSession(std::unique_ptr<ReportFolder> folder, int& argc, char** argv)
    : folder_(std::move(folder)) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  // Qt wants a private runtime folder; a batch run on a server often has no user session.
  if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
    runtimeFolder_ = std::make_unique<QTemporaryDir>();
    if (runtimeFolder_->isValid()) qputenv("XDG_RUNTIME_DIR", runtimeFolder_->path().toLocal8Bit());
  }
  application_ = std::make_unique<QGuiApplication>(argc, argv);
}

std::unique_ptr<ReportSession> ReportSession::Open(const std::string& folder, bool overwrite, int& argc,
                                                   char** argv, std::string& error) {
  std::unique_ptr<ReportFolder> opened = ReportFolder::Open(folder, overwrite, error);
  if (!opened) return nullptr;
  return std::unique_ptr<ReportSession>(new ReportSession(std::move(opened), argc, argv));
}

ComputedRowHook ReportSession::Hook() {
  return [folder = folder_.get()](const ComputedRow& row) -> std::string {
    std::string stem = SafeFileStem(row.nameCell);
    if (stem.empty()) stem = NumberedStem(row.dataRow);
    std::string name;
    std::string error;
    const int descriptor = folder->CreateReport(stem, name, error);
    if (descriptor < 0) return error;
    ReportPage page;
    FillReport(ReportValuesOf(row.inputs, row.outcome), page);
    QFile file;
    if (!file.open(descriptor, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle)) {
      ::close(descriptor);
      folder->RemoveReport(name);
      return "cannot write the report " + folder->Path() + "/" + name;
    }
    const bool written = WriteReportPdf(page, file, nullptr) && file.flush();
    file.close();
    if (!written || file.error() != QFileDevice::NoError) {
      folder->RemoveReport(name);
      return "cannot write the report " + folder->Path() + "/" + name + ": " +
             file.errorString().toStdString();
    }
    return "";
  };
}
