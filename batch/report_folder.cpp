#include "report_folder.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

namespace {

constexpr std::size_t kLongestStem = 100;
constexpr std::size_t kLongestManifest = std::size_t{16} << 20;

std::string Reason(int error) {
  return std::strerror(error);
}

bool MakeFolders(const std::string& path) {
  for (std::size_t slash = path.find('/', 1);; slash = path.find('/', slash + 1)) {
    const std::string part = path.substr(0, slash);
    if (!part.empty() && ::mkdir(part.c_str(), 0777) != 0 && errno != EEXIST) return false;
    if (slash == std::string::npos) return true;
  }
}

// A name the list may hold: one file of this folder.
bool IsListableName(std::string_view name) {
  return !name.empty() && name.front() != '.' && name.find('/') == std::string_view::npos &&
         name.ends_with(".pdf");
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

// The names in the earlier run's list; false when it cannot be read.
bool ReadManifest(int folder, std::vector<std::string>& names, std::string& error) {
  const int file = ::openat(folder, ReportFolder::kManifestName, O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
  if (file < 0) {
    error = Reason(errno);
    return false;
  }
  std::string text;
  char block[65536];
  for (;;) {
    const ssize_t got = ::read(file, block, sizeof block);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0 || text.size() > kLongestManifest) break;
    text.append(block, static_cast<std::size_t>(got));
  }
  ::close(file);
  for (std::size_t start = 0; start < text.size();) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    names.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return true;
}

}  // namespace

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

ReportFolder::ReportFolder(std::string path, int folder, int manifest)
    : path_(std::move(path)), folder_(folder), manifest_(manifest) {}

ReportFolder::~ReportFolder() {
  ::close(manifest_);
  ::close(folder_);
}

std::unique_ptr<ReportFolder> ReportFolder::Open(const std::string& path, bool overwrite,
                                                 std::string& error) {
  if (!MakeFolders(path)) {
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
  if (hasManifest) {
    std::vector<std::string> names;
    std::string why;
    if (!ReadManifest(folder, names, why)) {
      return fail("cannot read " + path + "/" + kManifestName + ": " + why);
    }
    for (const std::string& name : names) {
      // unlinkat removes a symbolic link itself, never what it points at.
      if (IsListableName(name) && ::unlinkat(folder, name.c_str(), 0) != 0 && errno != ENOENT) {
        return fail("cannot remove the earlier report " + path + "/" + name + ": " + Reason(errno));
      }
    }
  }
  const int manifest =
      ::openat(folder, kManifestName, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0666);
  if (manifest < 0) return fail("cannot write into the reports folder " + path + ": " + Reason(errno));
  return std::unique_ptr<ReportFolder>(new ReportFolder(path, folder, manifest));
}

int ReportFolder::CreateReport(std::string_view stem, std::string& name, std::string& error) {
  const std::string safe = SafeFileStem(stem);
  for (int attempt = 1;; ++attempt) {
    name = attempt == 1 ? safe + ".pdf" : safe + "-" + std::to_string(attempt) + ".pdf";
    if (safe.empty()) {
      error = "no name for the report";
      return -1;
    }
    if (used_.count(name) != 0) continue;
    const int file =
        ::openat(folder_, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (file < 0 && errno == EEXIST) continue;
    if (file < 0) {
      error = "cannot create the report " + path_ + "/" + name + ": " + Reason(errno);
      return -1;
    }
    used_.insert(name);
    const std::string line = name + "\n";
    if (::write(manifest_, line.data(), line.size()) != static_cast<ssize_t>(line.size())) {
      error = "cannot write " + path_ + "/" + kManifestName + ": " + Reason(errno);
      ::close(file);
      ::unlinkat(folder_, name.c_str(), 0);
      return -1;
    }
    return file;
  }
}

void ReportFolder::RemoveReport(const std::string& name) {
  ::unlinkat(folder_, name.c_str(), 0);
}
