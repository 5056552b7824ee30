#include "report_folder.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <vector>

#include "temporary_file.h"

namespace {

constexpr std::size_t kLongestStem = 100;

std::string Reason(int error) {
  return std::strerror(error);
}

// Makes the folder and those above it that are missing; made lists those it made, outermost first.
bool MakeFolders(const std::string& path, std::vector<std::string>& made) {
  for (std::size_t slash = path.find('/', 1);; slash = path.find('/', slash + 1)) {
    const std::string part = path.substr(0, slash);
    if (!part.empty()) {
      if (::mkdir(part.c_str(), 0777) == 0) {
        made.push_back(part);
      } else if (errno != EEXIST) {
        return false;
      }
    }
    if (slash == std::string::npos) return true;
  }
}

bool HoldsPdf(int folder) {
  const int copy = ::dup(folder);
  if (copy < 0) return false;
  DIR* listing = ::fdopendir(copy);
  if (listing == nullptr) {
    ::close(copy);
    return false;
  }
  bool found = false;
  while (const dirent* entry = ::readdir(listing)) {
    const std::string_view name = entry->d_name;
    if (name.size() > 4 && (name.ends_with(".pdf") || name.ends_with(".PDF"))) found = true;
  }
  ::closedir(listing);
  return found;
}

// Opens the list as the regular file it must be: a FIFO or a device in its place would hang
// the run or feed it anything. O_NONBLOCK keeps the open itself from waiting on a FIFO.
int OpenManifest(int folder, int flags, std::string& error) {
  const int file =
      ::openat(folder, ReportFolder::kManifestName, flags | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
  struct stat status {};
  if (file < 0 || ::fstat(file, &status) != 0) {
    error = Reason(errno);
    if (file >= 0) ::close(file);
    return -1;
  }
  if (!S_ISREG(status.st_mode)) {
    error = "it is not a regular file";
    ::close(file);
    return -1;
  }
  if (status.st_size > static_cast<off_t>(ReportFolder::kLongestManifest)) {
    error = "it is larger than any list of reports";
    ::close(file);
    return -1;
  }
  return file;
}

// The names in the earlier run's list that may name its reports; false when it cannot be read.
bool ReadManifest(int folder, std::set<std::string>& names, std::string& error) {
  const int file = OpenManifest(folder, O_RDONLY, error);
  if (file < 0) return false;
  std::string text;
  char block[65536];
  for (;;) {
    const ssize_t got = ::read(file, block, sizeof block);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0 || text.size() > ReportFolder::kLongestManifest) break;
    text.append(block, static_cast<std::size_t>(got));
  }
  ::close(file);
  for (std::size_t start = 0; start < text.size();) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    const std::string name = text.substr(start, end - start);
    if (IsListableName(name)) names.insert(name);
    start = end + 1;
  }
  return true;
}

}  // namespace

bool IsListableName(std::string_view name) {
  const bool control = std::any_of(name.begin(), name.end(),
                                   [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; });
  return name.size() > 4 && name.front() != '.' && name.find('/') == std::string_view::npos && !control &&
         name.ends_with(".pdf");
}

std::string SafeFileStem(std::string_view cell) {
  std::string stem;
  for (char c : cell) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '/' || c == '\\' || byte < 0x20 || byte == 0x7F) {
      stem += '_';
    } else {
      stem += c;
    }
  }
  const std::size_t first = stem.find_first_not_of(". \t_");
  stem.erase(0, first == std::string::npos ? stem.size() : first);
  while (!stem.empty() && (stem.back() == ' ' || stem.back() == '.')) stem.pop_back();
  if (stem.size() > kLongestStem) {
    std::size_t cut = kLongestStem;
    while (cut > 0 && (static_cast<unsigned char>(stem[cut]) & 0xC0) == 0x80) --cut;
    stem.resize(cut);
  }
  return stem;
}

ReportFolder::ReportFolder(std::string path, int folder, int manifest, std::set<std::string> earlier)
    : path_(std::move(path)), folder_(folder), manifest_(manifest), earlier_(std::move(earlier)) {}

ReportFolder::~ReportFolder() {
  if (!finished_ && written_.empty()) LeaveAsFound();
  ::close(manifest_);
  ::close(folder_);
}

std::unique_ptr<ReportFolder> ReportFolder::Open(const std::string& path, bool overwrite,
                                                 std::string& error) {
  std::vector<std::string> made;
  if (!MakeFolders(path, made)) {
    error = "cannot create the reports folder " + path + ": " + Reason(errno);
    return nullptr;
  }
  const int folder = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder < 0) {
    error = "cannot open the reports folder " + path + ": " + Reason(errno);
    return nullptr;
  }
  const auto fail = [&](std::string why) {
    ::close(folder);
    error = std::move(why);
    return nullptr;
  };
  struct stat listed {};
  const bool hasManifest = ::fstatat(folder, kManifestName, &listed, AT_SYMLINK_NOFOLLOW) == 0;
  if ((hasManifest || HoldsPdf(folder)) && !overwrite) {
    return fail("the reports folder " + path + " already holds reports; use --overwrite to replace them");
  }
  std::set<std::string> earlier;
  std::string why;
  if (hasManifest && !ReadManifest(folder, earlier, why)) {
    return fail("cannot read " + path + "/" + kManifestName + ": " + why);
  }
  // Appended to, not emptied: until the run has succeeded the earlier reports are still there
  // and must stay listed.
  const int manifest = OpenManifest(folder, O_WRONLY | O_APPEND | O_CREAT, why);
  if (manifest < 0) return fail("cannot write " + path + "/" + kManifestName + ": " + why);
  std::unique_ptr<ReportFolder> opened(new ReportFolder(path, folder, manifest, std::move(earlier)));
  opened->madeFolders_ = std::move(made);
  opened->madeManifest_ = !hasManifest;
  return opened;
}

std::unique_ptr<TemporaryFile> ReportFolder::StartReport(std::string& error) {
  Fault why;
  std::unique_ptr<TemporaryFile> report = TemporaryFile::Create(folder_, path_ + "/", "report.pdf", why);
  if (!report) {
    error = "cannot create a report in " + path_ + ": " + why.english;
    return nullptr;
  }
  const mode_t mask = ::umask(0);
  ::umask(mask);
  ::fchmod(report->Descriptor(), 0666 & ~mask);
  return report;
}

bool ReportFolder::FinishReport(TemporaryFile& report, std::string_view stem, std::string& name,
                                std::string& error) {
  const std::string safe = SafeFileStem(stem);
  if (safe.empty()) {
    error = "no name for the report";
    return false;
  }
  for (int attempt = 1;; ++attempt) {
    name = attempt == 1 ? safe + ".pdf" : safe + "-" + std::to_string(attempt) + ".pdf";
    if (written_.count(name) != 0) continue;
    // renameat replaces a symbolic link itself, never what it points at.
    if (report.RenameTo(name, earlier_.count(name) != 0)) break;
    if (errno == EEXIST || errno == EISDIR || errno == ENOTEMPTY) continue;
    error = "cannot create the report " + path_ + "/" + name + ": " + Reason(errno);
    return false;
  }
  written_.insert(name);
  const std::string line = name + "\n";
  if (::write(manifest_, line.data(), line.size()) != static_cast<ssize_t>(line.size())) {
    error = "cannot write " + path_ + "/" + kManifestName + ": " + Reason(errno);
    ::unlinkat(folder_, name.c_str(), 0);
    written_.erase(name);
    return false;
  }
  return true;
}

// A run that wrote no report and did not finish takes back the empty list and the folders it
// made, so the next run does not find a folder that "already holds reports" and holds none.
// The list goes only while it is the empty file this run made; a folder only while it is
// empty (rmdir removes nothing else).
void ReportFolder::LeaveAsFound() {
  struct stat opened {};
  struct stat named {};
  if (madeManifest_ && ::fstat(manifest_, &opened) == 0 && opened.st_size == 0 &&
      ::fstatat(folder_, kManifestName, &named, AT_SYMLINK_NOFOLLOW) == 0 && named.st_dev == opened.st_dev &&
      named.st_ino == opened.st_ino) {
    ::unlinkat(folder_, kManifestName, 0);
  }
  for (auto made = madeFolders_.rbegin(); made != madeFolders_.rend(); ++made) ::rmdir(made->c_str());
}

bool ReportFolder::Finish(std::string& error) {
  for (const std::string& name : earlier_) {
    if (written_.count(name) != 0) continue;
    struct stat status {};
    if (::fstatat(folder_, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0) continue;
    if (!S_ISREG(status.st_mode) && !S_ISLNK(status.st_mode)) continue;
    // unlinkat removes a symbolic link itself, never what it points at.
    if (::unlinkat(folder_, name.c_str(), 0) != 0 && errno != ENOENT) {
      error = "cannot remove the earlier report " + path_ + "/" + name + ": " + Reason(errno);
      return false;
    }
  }
  earlier_.clear();
  finished_ = WriteList(error);
  return finished_;
}

bool ReportFolder::WriteList(std::string& error) {
  std::string text;
  for (const std::string& name : written_) text += name + "\n";
  Fault why;
  std::unique_ptr<TemporaryFile> list = TemporaryFile::Create(folder_, path_ + "/", kManifestName, why);
  const mode_t mask = ::umask(0);
  ::umask(mask);
  const bool written =
      list && ::fchmod(list->Descriptor(), 0666 & ~mask) == 0 &&
      ::write(list->Descriptor(), text.data(), text.size()) == static_cast<ssize_t>(text.size()) &&
      list->SyncAndClose() && list->RenameTo(kManifestName, true);
  if (!written) {
    error = "cannot write " + path_ + "/" + kManifestName + ": " + (list ? Reason(errno) : why.english);
    return false;
  }
  return true;
}
