#include "output_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <vector>

namespace {

// The temporary files to remove when a signal ends the run (the results and the explain
// file); fixed buffers, since a signal handler may only call async-signal-safe functions.
constexpr int kMostTemporaries = 2;
char pendingTemporary[kMostTemporaries][4096];
volatile std::sig_atomic_t havePendingTemporary[kMostTemporaries] = {};

extern "C" void RemoveTemporaryAndDie(int signalNumber) {
  for (int i = 0; i < kMostTemporaries; ++i) {
    if (havePendingTemporary[i]) ::unlink(pendingTemporary[i]);
  }
  std::signal(signalNumber, SIG_DFL);
  std::raise(signalNumber);
}

int FreeTemporarySlot() {
  for (int i = 0; i < kMostTemporaries; ++i) {
    if (!havePendingTemporary[i]) return i;
  }
  return -1;
}

void WatchSignals() {
  // Past a file-size limit a write then fails with EFBIG instead of killing the run unseen.
  std::signal(SIGXFSZ, SIG_IGN);
  for (int signalNumber : {SIGINT, SIGTERM, SIGHUP}) {
    struct sigaction action {};
    action.sa_handler = RemoveTemporaryAndDie;
    sigemptyset(&action.sa_mask);
    ::sigaction(signalNumber, &action, nullptr);
  }
}

std::string ErrorText(int error) {
  return std::strerror(error);
}

}  // namespace

OutputFile::OutputFile(int descriptor, std::string name, std::string temporaryPath, int pendingSlot)
    : descriptor_(descriptor),
      name_(std::move(name)),
      temporaryPath_(std::move(temporaryPath)),
      pendingSlot_(pendingSlot) {}

std::unique_ptr<OutputFile> OutputFile::StandardOutput() {
  return std::unique_ptr<OutputFile>(new OutputFile(STDOUT_FILENO, "standard output", "", -1));
}

std::unique_ptr<OutputFile> OutputFile::Create(const std::string& path, std::string& error) {
  struct stat target {};
  if (::stat(path.c_str(), &target) == 0 && S_ISDIR(target.st_mode)) {
    error = "cannot write " + path + ": it is a folder";
    return nullptr;
  }
  const std::size_t slash = path.rfind('/');
  const std::string folder = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
  const std::string base = slash == std::string::npos ? path : path.substr(slash + 1);
  std::string pattern = folder + "." + base + ".part-XXXXXX";
  const int slot = FreeTemporarySlot();
  if (slot < 0) {
    error = "cannot write " + path + ": too many output files";
    return nullptr;
  }
  if (pattern.size() >= sizeof(pendingTemporary[slot])) {
    error = "cannot write " + path + ": the path is too long";
    return nullptr;
  }
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  const int descriptor = ::mkostemp(name.data(), O_CLOEXEC);
  if (descriptor < 0) {
    error = "cannot write " + path + ": " + ErrorText(errno);
    return nullptr;
  }
  // mkostemp makes the file private; the result gets the usual permissions.
  const mode_t mask = ::umask(0);
  ::umask(mask);
  ::fchmod(descriptor, 0666 & ~mask);
  std::memcpy(pendingTemporary[slot], name.data(), name.size());
  havePendingTemporary[slot] = 1;
  WatchSignals();
  return std::unique_ptr<OutputFile>(new OutputFile(descriptor, path, std::string(name.data()), slot));
}

OutputFile::~OutputFile() {
  if (temporaryPath_.empty()) return;
  if (descriptor_ >= 0) ::close(descriptor_);
  if (!committed_) ::unlink(temporaryPath_.c_str());
  havePendingTemporary[pendingSlot_] = 0;
}

bool OutputFile::Write(std::string_view bytes, std::string& error) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(descriptor_, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written < 0) {
      error = "cannot write " + name_ + ": " + ErrorText(errno);
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

bool OutputFile::Sync(std::string& error) {
  if (temporaryPath_.empty() || descriptor_ < 0) return true;
  // The data must be on the disk before the name points at it.
  const bool synced = ::fsync(descriptor_) == 0 && ::close(descriptor_) == 0;
  descriptor_ = -1;
  if (!synced) {
    error = "cannot write " + name_ + ": " + ErrorText(errno);
    synced_ = false;
    return false;
  }
  synced_ = true;
  return true;
}

bool OutputFile::Commit(std::string& error) {
  if (temporaryPath_.empty()) return true;
  if (descriptor_ >= 0 && !Sync(error)) return false;
  if (!synced_) {
    error = "cannot write " + name_;
    return false;
  }
  if (::rename(temporaryPath_.c_str(), name_.c_str()) != 0) {
    error = "cannot write " + name_ + ": " + ErrorText(errno);
    return false;
  }
  committed_ = true;
  return true;
}
