#include "report_hook.h"

#include <QDir>
#include <QFile>

#include "report/report_pdf.h"

namespace {

// Makes the folder and proves it can be written before any row is computed.
bool PrepareFolder(const QString& folder, std::string& error) {
  if (!QDir().mkpath(folder)) {
    error = "cannot create the reports folder " + folder.toStdString();
    return false;
  }
  QFile probe(QDir(folder).filePath(".lavior-write-test"));
  if (!probe.open(QIODevice::WriteOnly)) {
    error = "cannot write into the reports folder " + folder.toStdString();
    return false;
  }
  probe.close();
  probe.remove();
  return true;
}

}  // namespace

ReportSession::ReportSession(const QString& folder, int& argc, char** argv) : folder_(folder) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  // Qt wants a private runtime folder; a batch run on a server often has no user session.
  if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
    runtimeFolder_ = std::make_unique<QTemporaryDir>();
    if (runtimeFolder_->isValid()) qputenv("XDG_RUNTIME_DIR", runtimeFolder_->path().toLocal8Bit());
  }
  application_ = std::make_unique<QGuiApplication>(argc, argv);
}

std::unique_ptr<ReportSession> ReportSession::Open(const std::string& folder, int& argc, char** argv,
                                                   std::string& error) {
  const QString path = QString::fromStdString(folder);
  if (!PrepareFolder(path, error)) return nullptr;
  return std::unique_ptr<ReportSession>(new ReportSession(path, argc, argv));
}

UnderstoodRowHook ReportSession::Hook() const {
  return [folder = folder_](int dataRow, const CalcEngine& engine) -> std::string {
    const QString name =
        QDir(folder).filePath(QStringLiteral("%1.pdf").arg(dataRow, 4, 10, QLatin1Char('0')));
    QString reason;
    if (WriteReportPdf(engine, name, &reason)) return "";
    return "cannot write the report " + name.toStdString() + ": " + reason.toStdString();
  };
}
