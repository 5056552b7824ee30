#pragma once

#include <QGuiApplication>
#include <QTemporaryDir>

#include <memory>
#include <string>

#include "batch_job.h"
#include "report_folder.h"

// Writes the report page of every computed row into a folder, named after the row's cell in
// the name column or, without one, 0001.pdf, 0002.pdf, ... by data-row number. The page
// renderer needs fonts, so the session holds a GUI application without a display.
class ReportSession {
 public:
  // A session for the folder, or nullptr and the reason.
  static std::unique_ptr<ReportSession> Open(const std::string& folder, bool overwrite, int& argc,
                                             char** argv, std::string& error);

  ComputedRowHook Hook();

 private:
  ReportSession(std::unique_ptr<ReportFolder> folder, int& argc, char** argv);

  std::unique_ptr<ReportFolder> folder_;
  std::unique_ptr<QTemporaryDir> runtimeFolder_;
  std::unique_ptr<QGuiApplication> application_;
};
