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
  static std::unique_ptr<ReportSession> Open(const std::string& folder, bool overwrite, std::string& error);

  ComputedRowHook Hook();

  // After a run that wrote everything: the earlier run's reports go (ReportFolder::Finish).
  bool Finish(std::string& error) { return folder_->Finish(error); }

 private:
  explicit ReportSession(std::unique_ptr<ReportFolder> folder);

  std::unique_ptr<ReportFolder> folder_;
  std::unique_ptr<QTemporaryDir> runtimeFolder_;
  std::unique_ptr<QGuiApplication> application_;
};
