#pragma once

#include <memory>
#include <set>
#include <string>
#include <string_view>

// The folder the reports of a run go into. Every file in it is created relative to the folder
// itself, never through a symbolic link and never outside it. The folder keeps a list of the
// reports the last run wrote (kManifestName), so a later run can tell its reports from other
// files and remove only those.
class ReportFolder {
 public:
  static constexpr const char* kManifestName = ".lavior-reports";

  // Opens the folder, making it if need be. A folder that already holds reports (a list of a
  // run, or any PDF file) is refused unless overwrite, which first removes the listed reports.
  static std::unique_ptr<ReportFolder> Open(const std::string& path, bool overwrite, std::string& error);

  ~ReportFolder();
  ReportFolder(const ReportFolder&) = delete;
  ReportFolder& operator=(const ReportFolder&) = delete;

  // Creates a new report file named after the stem, made safe (no path separators, no leading
  // dot, no control characters) and unique, with ".pdf"; returns its descriptor, or -1 and the
  // reason. The file's name is in name.
  int CreateReport(std::string_view stem, std::string& name, std::string& error);

  // Removes a report that could not be written.
  void RemoveReport(const std::string& name);

  const std::string& Path() const { return path_; }

 private:
  ReportFolder(std::string path, int folder, int manifest);

  std::string path_;
  int folder_;
  int manifest_;
  std::set<std::string> used_;
};

// A file name stem from a cell: separators and control characters become "_", leading dots and
// blanks go, at most 100 bytes; "" when nothing is left.
std::string SafeFileStem(std::string_view cell);
