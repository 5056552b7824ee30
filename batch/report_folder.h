#pragma once

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

class TemporaryFile;

// The folder the reports of a run go into. Every file in it is created relative to the folder
// itself, never through a symbolic link and never outside it. The folder keeps a list of the
// reports written into it (kManifestName), so a later run can tell its reports from other files
// and remove only those.
//
// A report is written under a temporary name and enters the folder and the list only when it
// is complete. With overwrite, the earlier run's reports stay until Finish: a run that fails
// leaves them (those it had already written anew replaced, every one still listed).
class ReportFolder {
 public:
  static constexpr const char* kManifestName = ".lavior-reports";
  // The list is read only up to this size: a real one holds a line per report.
  static constexpr std::size_t kLongestManifest = std::size_t{16} << 20;

  // Opens the folder, making it if need be. A folder that already holds reports (a list of a
  // run, or any PDF file) is refused unless overwrite.
  static std::unique_ptr<ReportFolder> Open(const std::string& path, bool overwrite, std::string& error);

  ~ReportFolder();
  ReportFolder(const ReportFolder&) = delete;
  ReportFolder& operator=(const ReportFolder&) = delete;

  // A file in the folder to write the next report into; nullptr and the reason.
  std::unique_ptr<TemporaryFile> StartReport(std::string& error);
  // Gives a written and closed report its name, the stem made safe (no path separators, no
  // leading dot, no control characters) and unique, with ".pdf", and lists it; false and the
  // reason otherwise. An earlier run's report of that name is replaced, any other file kept.
  bool FinishReport(TemporaryFile& report, std::string_view stem, std::string& name, std::string& error);
  // After a run that wrote everything: removes the earlier run's reports this run did not
  // replace and keeps only this run's in the list. A run that ends without it and wrote no
  // report leaves the folder as it found it: the list and folders it made are removed.
  bool Finish(std::string& error);

  const std::string& Path() const { return path_; }

 private:
  ReportFolder(std::string path, int folder, int manifest, std::set<std::string> earlier);

  bool WriteList(std::string& error);
  void LeaveAsFound();

  std::string path_;
  int folder_;
  int manifest_;
  std::set<std::string> earlier_;  // the earlier run's reports, by the list it left
  std::set<std::string> written_;  // this run's
  std::vector<std::string> madeFolders_;  // by this run, outermost first
  bool madeManifest_ = false;             // the list is this run's new file
  bool finished_ = false;
};

// A file name stem from a cell: separators and control characters become "_", leading dots and
// blanks go, at most 100 bytes; "" when nothing is left.
std::string SafeFileStem(std::string_view cell);

// Whether a line of the list may name a report: a plain name of this folder ending in ".pdf",
// no path separator, no control character or NUL, no leading dot.
bool IsListableName(std::string_view name);
