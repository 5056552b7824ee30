#include "temporary_file.h"

#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <random>
#include <vector>

namespace {

// The files to remove when a signal ends the run, in fixed storage: a signal handler may only
// call async-signal-safe functions. The results, the explain file, a workbook's scratch copy and
// the report being written are at most four at once.
constexpr int kMostTemporaries = 8;
struct Pending {
  volatile std::sig_atomic_t used;
  int folder;
  char name[NAME_MAX + 1];
};
Pending pending[kMostTemporaries] = {};

// The longest piece of the real name kept in the temporary one: the name must stay within
// NAME_MAX with its dot and ".part-XXXXXX".
constexpr std::size_t kLongestNamePiece = 200;

// Terminating signals by default that a program can catch; SIGPIPE and SIGXFSZ are ignored
// instead, so a failed write is seen and reported.
constexpr int kTerminatingSignals[] = {SIGHUP,    SIGINT,  SIGQUIT, SIGTERM, SIGUSR1, SIGUSR2,  SIGALRM,
                                       SIGVTALRM, SIGPROF, SIGXCPU, SIGIO,   SIGPWR,  SIGSTKFLT};

extern "C" void RemoveTemporariesAndDie(int signalNumber) {
  for (Pending& file : pending) {
    if (file.used) ::unlinkat(file.folder, file.name, 0);
  }
  std::signal(signalNumber, SIG_DFL);
  std::raise(signalNumber);
}

// Blocks the signals while a file is made and listed, so none can fall between the two.
class SignalsHeld {
 public:
  SignalsHeld() {
    sigset_t all;
    sigfillset(&all);
    ::sigprocmask(SIG_BLOCK, &all, &before_);
  }
  ~SignalsHeld() { ::sigprocmask(SIG_SETMASK, &before_, nullptr); }

 private:
  sigset_t before_;
};

std::string RandomSuffix() {
  static std::mt19937_64 generator{std::random_device{}()};
  static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  std::string suffix;
  for (int i = 0; i < 6; ++i) suffix += kLetters[generator() % (sizeof kLetters - 1)];
  return suffix;
}

}  // namespace

void WatchSignals() {
  std::signal(SIGPIPE, SIG_IGN);
  std::signal(SIGXFSZ, SIG_IGN);
  std::vector<int> signals(std::begin(kTerminatingSignals), std::end(kTerminatingSignals));
  for (int number = SIGRTMIN; number <= SIGRTMAX; ++number) signals.push_back(number);
  for (int signalNumber : signals) {
    // A signal ignored when the run began (nohup, a background job) stays ignored.
    struct sigaction before {};
    if (::sigaction(signalNumber, nullptr, &before) == 0 && before.sa_handler == SIG_IGN) continue;
    struct sigaction action {};
    action.sa_handler = RemoveTemporariesAndDie;
    sigemptyset(&action.sa_mask);
    ::sigaction(signalNumber, &action, nullptr);
  }
}

TemporaryFile::TemporaryFile(int folder, std::string folderPath, std::string name, int descriptor, int slot)
    : folder_(folder),
      folderPath_(std::move(folderPath)),
      name_(std::move(name)),
      descriptor_(descriptor),
      slot_(slot) {}

std::unique_ptr<TemporaryFile> TemporaryFile::Create(int folder, std::string folderPath,
                                                     std::string_view name, Fault& error) {
  const std::string piece(name.substr(0, kLongestNamePiece));
  const SignalsHeld held;
  int slot = 0;
  while (slot < kMostTemporaries && pending[slot].used) ++slot;
  if (slot == kMostTemporaries) {
    error = {"too many files at once", "слишком много файлов сразу"};
    return nullptr;
  }
  for (int attempt = 0; attempt < 100; ++attempt) {
    const std::string temporary = "." + piece + ".part-" + RandomSuffix();
    // Private until complete; the owner sets the final permissions.
    const int descriptor =
        ::openat(folder, temporary.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (descriptor < 0 && errno == EEXIST) continue;
    if (descriptor < 0) {
      error = SystemFault(errno);
      return nullptr;
    }
    Pending& entry = pending[slot];
    entry.folder = folder;
    std::memcpy(entry.name, temporary.c_str(), temporary.size() + 1);
    entry.used = 1;
    return std::unique_ptr<TemporaryFile>(
        new TemporaryFile(folder, std::move(folderPath), temporary, descriptor, slot));
  }
  error = {"no free temporary name", "нет свободного временного имени"};
  return nullptr;
}

TemporaryFile::~TemporaryFile() {
  if (descriptor_ >= 0) ::close(descriptor_);
  const SignalsHeld held;
  if (!renamed_) ::unlinkat(folder_, name_.c_str(), 0);
  pending[slot_].used = 0;
}

bool TemporaryFile::SyncAndClose() {
  if (descriptor_ < 0) return true;
  const bool synced = ::fsync(descriptor_) == 0;
  const int syncError = errno;
  const bool closed = ::close(descriptor_) == 0;
  descriptor_ = -1;
  if (!synced) errno = syncError;
  return synced && closed;
}

bool TemporaryFile::Close() {
  if (descriptor_ < 0) return true;
  const bool closed = ::close(descriptor_) == 0;
  descriptor_ = -1;
  return closed;
}

bool TemporaryFile::RenameTo(const std::string& name, bool replace) {
  const SignalsHeld held;
  const int result =
      ::renameat2(folder_, name_.c_str(), folder_, name.c_str(), replace ? 0 : RENAME_NOREPLACE);
  if (result != 0) return false;
  renamed_ = true;
  pending[slot_].used = 0;
  return true;
}
