#pragma once

#include <memory>
#include <string>

#include "batch/batch_job.h"
#include "batch/report_folder.h"
#include "fields/design_settings.h"

// Writes the report page of every computed row into a folder, named after the row's cell in
// the name column or, without one, 0001.pdf, 0002.pdf, ... by data-row number. The page
// renderer needs fonts: an OffscreenGui must live while the session writes.
class ReportSession {
 public:
  // A session for the folder, or nullptr and the reason.
  // organisation: the lines of every page's footer.
  static std::unique_ptr<ReportSession> Open(const std::string& folder, bool overwrite,
                                             OrganisationDetails organisation, std::string& error);

  ComputedRowHook Hook();

  // After a run that wrote everything: the earlier run's reports go (ReportFolder::Finish).
  bool Finish(std::string& error) { return folder_->Finish(error); }

 private:
  ReportSession(std::unique_ptr<ReportFolder> folder, OrganisationDetails organisation);

  std::unique_ptr<ReportFolder> folder_;
  OrganisationDetails organisation_;
};
